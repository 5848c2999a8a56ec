#pragma once

#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "kelbase/kelbase_export.h"

namespace KEL {

// Registry from class name to creator. Filled by static initialisers of the
// modules that define the classes, read afterwards; it takes no lock.
template <class T>
class KELBASE_EXPORT KelFactory {
public:
    using CreatorFunc = T* (*)();
    using MapType = std::map<std::string, CreatorFunc>;
    using iterator = typename MapType::iterator;
    using const_iterator = typename MapType::const_iterator;

    KelFactory() = default;
    KelFactory(const KelFactory&) = default;
    KelFactory(KelFactory&&) = default;
    KelFactory& operator=(const KelFactory&) = default;
    KelFactory& operator=(KelFactory&&) = default;
    ~KelFactory() = default;

    // The first registration of a name wins.
    template <class D>
    bool Register(const std::string& strName)
    {
        if (!m_objMap.empty() && m_objMap.find(strName) != m_objMap.end())
            return false;
        m_objMap.emplace(strName, &CreateInstance<D>);
        return true;
    }

    bool UnRegister(const std::string& strName)
    {
        if (m_objMap.empty())
            return false;
        return m_objMap.erase(strName) > 0;
    }

    // The caller owns the new object. The size line is written on every call.
    T* Create(const std::string& strName)
    {
        auto it = m_objMap.find(strName);
        WriteSizeLine();
        if (it == m_objMap.end())
            return nullptr;
        return it->second();
    }

    bool DoesClassExist(const std::string& strName) const
    {
        return m_objMap.find(strName) != m_objMap.end();
    }

    std::vector<std::string> GetAllRegistered() const
    {
        std::vector<std::string> vecNames;
        vecNames.reserve(m_objMap.size());
        for (const auto& entry : m_objMap)
            vecNames.push_back(entry.first);
        return vecNames;
    }

    iterator GetBegin() { return m_objMap.begin(); }
    iterator GetEnd() { return m_objMap.end(); }
    const_iterator GetBegin() const { return m_objMap.begin(); }
    const_iterator GetEnd() const { return m_objMap.end(); }

protected:
    template <class D>
    static T* CreateInstance()
    {
        return new D();
    }

    MapType m_objMap;

private:
    // "map size..." and the count in decimal, put together by hand and written
    // in one call: formatting it with printf cost more than the lookup.
    void WriteSizeLine() const
    {
        static constexpr char s_szText[] = "map size...";
        constexpr size_t uintText = sizeof(s_szText) - 1;
        char szLine[uintText + 16];
        std::memcpy(szLine, s_szText, uintText);
        char* ptrEnd = std::to_chars(szLine + uintText, szLine + sizeof(szLine) - 1,
                                     static_cast<unsigned int>(m_objMap.size()))
                           .ptr;
        *ptrEnd++ = '\n';
        std::fwrite(szLine, 1, static_cast<size_t>(ptrEnd - szLine), stdout);
    }
};

} // namespace KEL
