/*
 * Exercises a store of named variant settings that keeps its entries in the order they were added.
 * The tests change it through its own methods and look inside through GetSettingsMapPtr, whose
 * find gives null for an unknown name. The round trip runs from the settings to an element tree,
 * on to XML text, and back through the reader into a second store, so it covers value types and
 * entry order together. Save and Load return 1 on success and 0 for a null element.
 */
#include <gtest/gtest.h>

#include <string>

#include "ValueArchive.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelElementIndex.h"
#include "kelbase/KelXMLReader.h"
#include "kelbase/KelXMLWriter.h"
#include "kvcore/KvAppSettings.h"

using KEL::KelElement;
using KV::KvCore::KvAppSettings;
using KV::KvCore::KvVariant;

namespace {

KvVariant Int(int intValue)
{
    KvVariant objValue;
    objValue = intValue;
    return objValue;
}

// The reference leads into the map's own node, not to a copy, so it must not be used once that
// setting is gone. EXPECT_NE records a failure without stopping the test, so a shared static
// variant stands in for a missing entry and keeps the null node from being dereferenced.
KvVariant& Value(KvAppSettings& objSettings, const std::string& strName)
{
    KvAppSettings::SettingsMap::Node* ptrNode = objSettings.GetSettingsMapPtr()->find(strName);
    EXPECT_NE(ptrNode, nullptr) << strName;
    static KvVariant s_objMissing;
    return ptrNode ? ptrNode->m_objValue : s_objMissing;
}

} // namespace

TEST(AppSettings, NewObject)
{
    KvAppSettings objSettings;
    EXPECT_EQ(objSettings.Get_strType(), "KvAppSettings");
    EXPECT_EQ(objSettings.CountSettings(), 0u);
    EXPECT_EQ(objSettings.Get_strDescription(), "");
    EXPECT_EQ(objSettings.Get_strVersion(), "");
    objSettings.Set_strDescription("window layout");
    objSettings.Set_strVersion("1.2");
    EXPECT_EQ(objSettings.Get_strDescription(), "window layout");
    EXPECT_EQ(objSettings.Get_strVersion(), "1.2");
    EXPECT_TRUE(objSettings.IsModified());
}

TEST(AppSettings, AddUpdateAndDelete)
{
    KvAppSettings objSettings;
    // Deleting or updating an absent name does nothing; in particular, UpdateSetting does not add
    // it.
    objSettings.DeleteSetting("width");
    objSettings.UpdateSetting("width", Int(1));
    EXPECT_EQ(objSettings.CountSettings(), 0u);

    objSettings.AddSetting("width", Int(800));
    // Adding a name that exists replaces its value, so the count stays at 1.
    objSettings.AddSetting("width", Int(1024));
    EXPECT_EQ(objSettings.CountSettings(), 1u);
    EXPECT_EQ(Value(objSettings, "width").GetInt(), 1024);

    objSettings.AddSetting("title", KvVariant(std::string("Main")));
    // Names are case-sensitive: width, title and Width make three entries.
    objSettings.AddSetting("Width", Int(5));
    EXPECT_EQ(objSettings.CountSettings(), 3u);
    // Replacing the value of width did not move it, so title is still second.
    EXPECT_EQ(objSettings.GetSettingsMapPtr()->atKey(1), "title");

    objSettings.UpdateSetting("title", KvVariant(std::string("Other")));
    EXPECT_EQ(Value(objSettings, "title").GetString(), "Other");
    objSettings.UpdateSetting("height", Int(600));
    EXPECT_EQ(objSettings.CountSettings(), 3u);
    EXPECT_EQ(objSettings.GetSettingsMapPtr()->find("height"), nullptr);

    objSettings.DeleteSetting("width");
    EXPECT_EQ(objSettings.CountSettings(), 2u);
    EXPECT_EQ(Value(objSettings, "Width").GetInt(), 5);
    objSettings.DeleteSetting("absent");
    EXPECT_EQ(objSettings.CountSettings(), 2u);
    objSettings.DeleteAllSettings();
    EXPECT_EQ(objSettings.CountSettings(), 0u);
}

TEST(AppSettings, CopiesHaveTheirOwnSettings)
{
    KvAppSettings objSettings;
    objSettings.Set_strVersion("3");
    objSettings.AddSetting("a", Int(1));
    KvAppSettings objCopy(objSettings);
    // Adding an existing name changes the source after the copy was made; the copy still holds 1.
    objSettings.AddSetting("a", Int(2));
    EXPECT_EQ(Value(objCopy, "a").GetInt(), 1);
    EXPECT_EQ(objCopy.Get_strVersion(), "3");
    KvAppSettings objAssigned;
    objAssigned.AddSetting("z", Int(0));
    // Assignment replaces the target's settings instead of merging them: the count is 1, so z is
    // gone.
    objAssigned = objSettings;
    EXPECT_EQ(objAssigned.CountSettings(), 1u);
    EXPECT_EQ(Value(objAssigned, "a").GetInt(), 2);
}

TEST(AppSettings, SaveAndLoadThroughXmlText)
{
    KvAppSettings objSaved;
    // Save leaves the description out, so it is empty after loading, at the end of this test.
    objSaved.Set_strDescription("not saved");
    objSaved.AddSetting("width", Int(1024));
    objSaved.AddSetting("title", KvVariant(std::string("Main window")));
    objSaved.AddSetting("ratio", KvVariant(1.5));

    KelElement objElement;
    EXPECT_EQ(objSaved.Save(&objElement, "settings", true), 1);
    KelElement* ptrMap = objElement.GetSubElement(std::string("m_arrSettings"));
    // A fatal assertion, because the pointer is used right after it.
    ASSERT_NE(ptrMap, nullptr);
    EXPECT_EQ(kvcoretest::Attrib(ptrMap, "BT"), "KEL_CONTAINER");
    std::string strText;
    ASSERT_EQ(KEL::KelXMLWriter().SaveXMLTree(&objElement, strText, false), 1);

    KelElement objRead;
    KEL::KelElementIndex objIndex;
    ASSERT_EQ(KEL::KelXMLReader().LoadXMLTree(&objRead, strText, objIndex), 1);
    KvAppSettings objLoaded;
    EXPECT_EQ(objLoaded.Load(&objRead, "settings"), 1);
    ASSERT_EQ(objLoaded.CountSettings(), 3u);
    // The entries come back in the order they were added: width, title, ratio.
    EXPECT_EQ(objLoaded.GetSettingsMapPtr()->atKey(0), "width");
    EXPECT_EQ(objLoaded.GetSettingsMapPtr()->atKey(2), "ratio");
    EXPECT_EQ(Value(objLoaded, "width").GetInt(), 1024);
    EXPECT_EQ(Value(objLoaded, "title").GetString(), "Main window");
    EXPECT_EQ(Value(objLoaded, "ratio").GetDouble(), 1.5);
    // Load takes over the saved object's GUID as well, so both objects then carry the same
    // identity.
    EXPECT_EQ(objLoaded.Get_objGUID() == objSaved.Get_objGUID(), true);
    EXPECT_EQ(objLoaded.Get_strDescription(), "");
}

TEST(AppSettings, SaveWithoutTheFlagWritesNoItems)
{
    KvAppSettings objSettings;
    objSettings.AddSetting("width", Int(1));
    KelElement objElement;
    // With the flag off, Save still succeeds and writes the container element with its type
    // attributes, but puts no entries beneath it.
    EXPECT_EQ(objSettings.Save(&objElement, "settings", false), 1);
    KelElement* ptrMap = objElement.GetSubElement(std::string("m_arrSettings"));
    ASSERT_NE(ptrMap, nullptr);
    EXPECT_EQ(kvcoretest::Attrib(ptrMap, "T"), "KelListMap");
    EXPECT_EQ(kvcoretest::Attrib(ptrMap, "BT"), "KEL_CONTAINER");
    EXPECT_EQ(ptrMap->CountSubElements(), 0u);

    // Both calls refuse a null element, and the count of 1 at the end shows that the failed Load
    // did not clear the settings.
    EXPECT_EQ(objSettings.Save(nullptr, "settings", true), 0);
    EXPECT_EQ(objSettings.Load(nullptr, "settings"), 0);
    // Nothing saved under that name: the settings stay.
    KelElement objEmpty;
    objSettings.Load(&objEmpty, "settings");
    EXPECT_EQ(objSettings.CountSettings(), 1u);
}
