#pragma once
// Scene objects for the model and menu tests: fixed boxes, a log of the
// passes they ran and a count of their destructions.

#include <string>
#include <vector>

#include "kvcore/KvAABox.h"
#include "kvgl/KvCadObject.h"

namespace kvgltest {

class BoxItem : public KV::KvOpenGL::KvCadObject {
public:
    explicit BoxItem(const KV::KvCore::KvAABox& objBox = KV::KvCore::KvAABox(), int* ptrDeaths = nullptr,
                     const std::string& strName = "")
        : m_objBox(objBox), m_ptrDeaths(ptrDeaths)
    {
        Set_strName(strName);
    }
    ~BoxItem() override
    {
        if (m_ptrDeaths)
            ++*m_ptrDeaths;
    }

    KV::KvCore::KvAABox GetBoundingBox() override { return m_objBox; }
    KV::KvCore::KvAABox GetSelectionBox() override { return m_objBox; }

    std::vector<std::string> m_arrPasses;

protected:
    void DrawSurfaces() override { m_arrPasses.push_back("surfaces"); }
    void DrawMesh() override { m_arrPasses.push_back("mesh"); }
    void DrawCurves() override { m_arrPasses.push_back("curves"); }
    void DrawPoints() override { m_arrPasses.push_back("points"); }
    void DrawControlNet() override { m_arrPasses.push_back("net"); }

private:
    KV::KvCore::KvAABox m_objBox;
    int* m_ptrDeaths;
};

} // namespace kvgltest
