/*
 * Keeps vectors of heap-allocated child nodes: adding, finding, deleting, stepping through and
 * sorting them. Both add functions append at the end, and the delete functions remove a node from
 * the vector and destroy it. Position lives outside the vector, in a cursor the caller passes by
 * reference; FirstNode or LastNode sets it and NextNode or PreviousNode moves it from there.
 * Deleting and sorting do not adjust a cursor, so after either one it may stand for a different
 * node. Exceptions caught here become a failure value: null, false, 0 or -1, depending on the
 * function.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "kelbase/kelbase_export.h"

namespace KEL {

class KelNode;

// The child-list operations shared by the element's four lists and the
// processing instruction's attribute list. A list owns its nodes; a cursor
// of 4294967295 lies outside every list.

constexpr uint32_t KEL_NO_CURSOR = 4294967295u;

template <class T>
KELBASE_EXPORT int AddNode(std::vector<T*>& arrList, KelNode* ptrParent, T* ptrNode)
{
    // Refusing null here matters because name lookup and sorting dereference each entry unchecked.
    if (!ptrNode)
        return 0;
    try {
        ptrNode->Set_ptrParentNode(ptrParent);
        arrList.push_back(ptrNode);
        return 1;
    } catch (...) {
        // The node did not enter the list, so it still belongs to the caller, though its parent
        // may already be set.
        return 0;
    }
}

template <class T>
KELBASE_EXPORT T* AddNode(std::vector<T*>& arrList, KelNode* ptrParent)
{
    T* ptrNode = nullptr;
    try {
        ptrNode = new T(ptrParent);
        arrList.push_back(ptrNode);
        return ptrNode;
    } catch (...) {
        // If the append throws, no list holds the new node and it must be freed here; if
        // construction threw, the pointer is still null and the delete does nothing.
        delete ptrNode;
        return nullptr;
    }
}

template <class T>
KELBASE_EXPORT long CountNodes(const std::vector<T*>& arrList)
{
    return static_cast<long>(arrList.size());
}

template <class T>
KELBASE_EXPORT bool HasNodes(const std::vector<T*>& arrList)
{
    return !arrList.empty();
}

template <class T>
KELBASE_EXPORT T* GetNode(const std::vector<T*>& arrList, unsigned int uintIndex)
{
    try {
        if (uintIndex >= arrList.size())
            return nullptr;
        return arrList[uintIndex];
    } catch (...) {
        return nullptr;
    }
}

template <class T>
KELBASE_EXPORT T* GetNode(const std::vector<T*>& arrList, const std::string& strName)
{
    try {
        // The first exact match wins, so duplicates further on are not reached; case counts here,
        // unlike in sorting.
        for (T* ptrNode : arrList) {
            if (ptrNode->Get_strName() == strName)
                return ptrNode;
        }
        return nullptr;
    } catch (...) {
        return nullptr;
    }
}

template <class T>
KELBASE_EXPORT bool DoesNodeExist(const std::vector<T*>& arrList, const std::string& strName)
{
    try {
        return GetNode(arrList, strName) != nullptr;
    } catch (...) {
        return false;
    }
}

template <class T>
KELBASE_EXPORT int DeleteNode(std::vector<T*>& arrList, unsigned int uintIndex)
{
    try {
        if (uintIndex >= arrList.size())
            return 0;
        T* ptrNode = arrList[uintIndex];
        // Unlinked before it is destroyed, so the list does not hold a dangling pointer while the
        // destructor runs.
        arrList.erase(arrList.begin() + uintIndex);
        delete ptrNode;
        return 1;
    } catch (...) {
        return -1;
    }
}

template <class T>
KELBASE_EXPORT int DeleteNode(std::vector<T*>& arrList, const std::string& strName)
{
    try {
        for (size_t i = 0; i < arrList.size(); ++i) {
            if (arrList[i]->Get_strName() == strName) {
                T* ptrNode = arrList[i];
                arrList.erase(arrList.begin() + static_cast<std::ptrdiff_t>(i));
                delete ptrNode;
                return 1;
            }
        }
        return 0;
    } catch (...) {
        return -1;
    }
}

template <class T>
KELBASE_EXPORT int DeleteAllNodes(std::vector<T*>& arrList)
{
    try {
        if (arrList.empty())
            return 0;
        for (T* ptrNode : arrList)
            delete ptrNode;
        arrList.clear();
        return 1;
    } catch (...) {
        return -1;
    }
}

template <class T>
KELBASE_EXPORT T* FirstNode(const std::vector<T*>& arrList, uint32_t& uintCursor)
{
    if (arrList.empty()) {
        uintCursor = KEL_NO_CURSOR;
        return nullptr;
    }
    uintCursor = 0;
    return arrList[0];
}

template <class T>
KELBASE_EXPORT T* LastNode(const std::vector<T*>& arrList, uint32_t& uintCursor)
{
    if (arrList.empty()) {
        uintCursor = KEL_NO_CURSOR;
        return nullptr;
    }
    uintCursor = static_cast<uint32_t>(arrList.size() - 1);
    return arrList[uintCursor];
}

// Running off either end returns null once and leaves the cursor at 0.
template <class T>
KELBASE_EXPORT T* NextNode(const std::vector<T*>& arrList, uint32_t& uintCursor)
{
    try {
        if (arrList.empty())
            return nullptr;
        if (uintCursor >= arrList.size()) {
            uintCursor = 0;
            return nullptr;
        }
        // The cursor marks the node returned last, so it moves before reading. With three nodes,
        // cursor 2 becomes 3, which ends the pass with null and cursor 0; start a new pass with
        // FirstNode, since another call here would return index 1.
        ++uintCursor;
        if (uintCursor < arrList.size())
            return arrList[uintCursor];
        uintCursor = 0;
        return nullptr;
    } catch (...) {
        return nullptr;
    }
}

template <class T>
KELBASE_EXPORT T* PreviousNode(const std::vector<T*>& arrList, uint32_t& uintCursor)
{
    try {
        if (arrList.empty())
            return nullptr;
        if (uintCursor >= arrList.size()) {
            uintCursor = 0;
            return nullptr;
        }
        // At cursor 0 the unsigned decrement wraps to 4294967295, so the same upper-bound test
        // also detects running off the front.
        --uintCursor;
        if (uintCursor < arrList.size())
            return arrList[uintCursor];
        uintCursor = 0;
        return nullptr;
    } catch (...) {
        return nullptr;
    }
}

// Byte by byte as signed values with A to Z folded to lower case; a prefix
// orders first.
template <class T>
KELBASE_EXPORT bool SortNodesByName(T* ptrA, T* ptrB)
{
    const std::string strA = ptrA->Get_strName();
    const std::string strB = ptrB->Get_strName();
    const size_t uintCommon = std::min(strA.size(), strB.size());
    for (size_t i = 0; i < uintCommon; ++i) {
        // Signed comparison puts bytes from 0x80 up before all ASCII characters.
        signed char chrA = static_cast<signed char>(strA[i]);
        signed char chrB = static_cast<signed char>(strB[i]);
        if (chrA >= 'A' && chrA <= 'Z')
            chrA = static_cast<signed char>(chrA - 'A' + 'a');
        if (chrB >= 'A' && chrB <= 'Z')
            chrB = static_cast<signed char>(chrB - 'A' + 'a');
        if (chrA != chrB)
            return chrA < chrB;
    }
    // "Ab" against "abc" ties over two characters, so the shorter goes first. Names differing only
    // in ASCII case compare as equal.
    return strA.size() < strB.size();
}

template <class T>
KELBASE_EXPORT int SortNodes(std::vector<T*>& arrList)
{
    try {
        // The sort is not stable: nodes whose names compare equal may end up in either order.
        std::sort(arrList.begin(), arrList.end(), SortNodesByName<T>);
        return 1;
    } catch (...) {
        return -1;
    }
}

} // namespace KEL
