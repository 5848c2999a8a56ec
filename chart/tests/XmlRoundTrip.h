#pragma once
// Saving an object, writing the tree as XML text, reading it back and
// loading it into another object: what a chart file goes through.

#include <gtest/gtest.h>

#include <string>

#include "kelbase/KelBase.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelElementIndex.h"
#include "kelbase/KelXMLReader.h"
#include "kelbase/KelXMLWriter.h"

namespace kvcharttest {

// The saved object as XML text.
inline std::string SaveText(KEL::KelBase& objSaved, const std::string& strName)
{
    KEL::KelElement objElement;
    EXPECT_EQ(objSaved.Save(&objElement, strName, true), 1);
    std::string strText;
    EXPECT_EQ(KEL::KelXMLWriter().SaveXMLTree(&objElement, strText, false), 1);
    return strText;
}

// What Load returned for the text read back.
inline int LoadText(KEL::KelBase& objLoaded, const std::string& strText, const std::string& strName)
{
    KEL::KelElement objRead;
    KEL::KelElementIndex objIndex;
    EXPECT_EQ(KEL::KelXMLReader().LoadXMLTree(&objRead, strText, objIndex), 1);
    return objLoaded.Load(&objRead, strName);
}

inline int RoundTrip(KEL::KelBase& objSaved, KEL::KelBase& objLoaded, const std::string& strName)
{
    return LoadText(objLoaded, SaveText(objSaved, strName), strName);
}

} // namespace kvcharttest
