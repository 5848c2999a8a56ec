// The plain Sprocket record and the table and list models over it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Sprocket.h"
#include "SprocketListModel.h"
#include "SprocketTableModel.h"
#include "kelbase/KelAttribute.h"
#include "kelbase/KelElement.h"

using KEL::Sprocket;

namespace {

// X is the row and Y the column, as SprocketTableModel::UpdateModel reads them.
KEL::Kel2DIndex Key(long lngX, long lngY)
{
    KEL::Kel2DIndex objKey;
    objKey.m_lngX = lngX;
    objKey.m_lngY = lngY;
    return objKey;
}

// The caller owns the record: the models do not delete what they show, so each test frees its
// records itself.
Sprocket* Named(const std::string& strName)
{
    auto* ptrSprocket = new Sprocket;
    ptrSprocket->Set_strName(strName);
    return ptrSprocket;
}

std::string Attribute(KEL::KelElement* ptrElement, const char* szName)
{
    KEL::KelAttribute* ptrAttribute = ptrElement->GetAttribute(szName);
    // A missing attribute reads as empty text, so the comparison fails with a message instead of
    // the test crashing on a null pointer.
    return ptrAttribute ? ptrAttribute->Get_strValue() : "";
}

} // namespace

TEST(Sprocket, NewRecordIsEmptyFalseAndZero)
{
    Sprocket objSprocket;
    EXPECT_EQ(objSprocket.Get_strName(), "");
    EXPECT_FALSE(objSprocket.Get_blnTest());
    EXPECT_EQ(objSprocket.Get_shrtVar01(), 0);
    EXPECT_EQ(objSprocket.Get_ulngVar06(), 0ul);
    EXPECT_EQ(objSprocket.Get_dblVar08(), 0.0);
    EXPECT_EQ(objSprocket.Get_strType(), "Sprocket");
    EXPECT_EQ(objSprocket.Get_objType(), KEL::KEL_BASE);
}

TEST(Sprocket, SavesTenMembersWithTheirTypesAndLoadsThemBack)
{
    Sprocket objSource;
    objSource.Set_strName("Sprocket 042");
    objSource.Set_blnTest(true);
    objSource.Set_shrtVar01(-7);
    objSource.Set_intVar03(-123456);
    objSource.Set_sngVar07(2.5f);
    // A null element must be accepted; with nothing written, the return value is all there is to
    // check.
    EXPECT_EQ(objSource.Save(nullptr, "s", true), 0);
    KEL::KelElement objElement;
    EXPECT_EQ(objSource.Save(&objElement, "s", true), 0);

    struct Row {
        const char* szName;
        const char* szType;
        const char* szBaseType;
    };
    // The rows must keep the order of the SetElementVal calls in Sprocket::Save, because the loop
    // below matches them by position.
    const Row arrRows[] = {{"m_strName", "KelString", "KEL_STRING"}, {"m_blnTest", "bool", "CPP_BOOL"},
                           {"m_shrtVar01", "short", "CPP_SHORT"},     {"m_ushrtVar02", "ushort", "CPP_USHORT"},
                           {"m_intVar03", "int", "CPP_INT"},          {"m_uintVar04", "uint", "CPP_UINT"},
                           {"m_lngVar05", "long", "CPP_LONG"},        {"m_ulngVar06", "ulong", "CPP_ULONG"},
                           {"m_sngVar07", "float", "CPP_FLOAT"},      {"m_dblVar08", "double", "CPP_DOUBLE"}};
    const long lngCount = objElement.CountSubElements();
    // The base class may write entries of its own first, so the count has only a lower bound and
    // the loop works back from the end: with 12 entries, i = 0 reads entry 12 - 10 = 2. The bound
    // also keeps that index from going negative.
    ASSERT_GE(lngCount, 10);
    // The ten members come last, in their order.
    for (long i = 0; i < 10; ++i) {
        KEL::KelElement* ptrSub = objElement.GetSubElement(static_cast<unsigned int>(lngCount - 10 + i));
        ASSERT_NE(ptrSub, nullptr);
        EXPECT_EQ(ptrSub->Get_strName(), arrRows[i].szName);
        EXPECT_EQ(Attribute(ptrSub, "T"), arrRows[i].szType) << arrRows[i].szName;
        EXPECT_EQ(Attribute(ptrSub, "BT"), arrRows[i].szBaseType) << arrRows[i].szName;
    }

    // The five values set on the source differ from a new record's defaults, so finding them here
    // proves that they came from the element.
    Sprocket objLoaded;
    EXPECT_EQ(objLoaded.Load(&objElement, "s"), 0);
    EXPECT_EQ(objLoaded.Get_strName(), "Sprocket 042");
    EXPECT_TRUE(objLoaded.Get_blnTest());
    EXPECT_EQ(objLoaded.Get_shrtVar01(), -7);
    EXPECT_EQ(objLoaded.Get_intVar03(), -123456);
    // 2.5 has an exact binary form, so plain equality is fair for this float.
    EXPECT_EQ(objLoaded.Get_sngVar07(), 2.5f);

    // A missing member keeps its value; the others are read.
    objElement.DeleteSubElement("m_intVar03");
    Sprocket objPartial;
    // 99 is neither the default 0 nor the saved -123456, so both a reset and a stray read would
    // show.
    objPartial.Set_intVar03(99);
    objPartial.Load(&objElement, "s");
    EXPECT_EQ(objPartial.Get_intVar03(), 99);
    EXPECT_EQ(objPartial.Get_shrtVar01(), -7);
}

TEST(SprocketModels, TableCellsFollowTheKeysAndSkipNullRecords)
{
    // Without data the counts must come out as 0 without the null grid pointer being followed.
    SprocketTableModel objModel(nullptr);
    EXPECT_EQ(objModel.CountRows(), 0);
    EXPECT_EQ(objModel.CountCols(), 0);
    EXPECT_EQ(objModel.CountCells(), 0u);

    SprocketTableModel::DataSet arrSquare;
    for (long r = 0; r < 2; ++r)
        for (long c = 0; c < 2; ++c)
            arrSquare.insert(Key(r, c), Named("R" + std::to_string(r) + "C" + std::to_string(c)));
    objModel.SetData(&arrSquare);
    EXPECT_EQ(objModel.CountCells(), 4u);
    EXPECT_EQ(objModel.CountRows(), 2);
    EXPECT_EQ(objModel.CountCols(), 2);
    ASSERT_NE(objModel.GetIndex(1, 0), nullptr);
    EXPECT_EQ(objModel.GetIndex(1, 0)->m_strText, "R1C0");
    // GetData gives an empty variant even for a filled cell; the name is found in the index's text
    // instead.
    EXPECT_EQ(objModel.GetData(1, 0).GetVarType(), KV::KvCore::KvVariant().GetVarType());

    SprocketTableModel::DataSet arrWide;
    for (long r = 3; r <= 7; ++r)
        arrWide.insert(Key(r, 0), r == 5 ? nullptr : Named("x"));
    objModel.SetData(nullptr);
    // Still the four cells of the square grid, because SetData returns on null before it touches
    // the old pointer.
    EXPECT_EQ(objModel.CountCells(), 4u);
    objModel.SetData(&arrWide);
    EXPECT_EQ(objModel.CountRows(), 5);
    EXPECT_EQ(objModel.CountCells(), 4u);
    // The wide grid also has four cells, so this check shows which row was left out.
    EXPECT_FALSE(objModel.HasIndex(5, 0));

    // The model is declared before the grids and so outlives them; clearing it drops its pointer
    // to a grid that is destroyed first.
    objModel.ClearData();
    EXPECT_EQ(objModel.CountCells(), 0u);
    // Clearing twice must work, as the destructor clears once more in any case.
    objModel.ClearData();
    EXPECT_EQ(objModel.CountRows(), 0);
    // The model only borrowed these records. Deleting the null entry at row 5 does nothing.
    for (auto* ptrSet : {&arrSquare, &arrWide})
        for (unsigned int i = 0; i < ptrSet->size(); ++i)
            delete ptrSet->at(i);
}

TEST(SprocketModels, ListItemsKeepTheirPositionsAroundNullEntries)
{
    SprocketListModel objModel(nullptr);
    EXPECT_EQ(objModel.Size(), 0);
    SprocketListModel::DataSet arrList;
    arrList.push_back(Named("a"));
    // The null takes position 1, so "c" stays at row 2 instead of moving up.
    arrList.push_back(nullptr);
    arrList.push_back(Named("c"));
    objModel.SetData(&arrList);
    EXPECT_EQ(objModel.Size(), 3);
    EXPECT_TRUE(objModel.HasIndex(0));
    EXPECT_FALSE(objModel.HasIndex(1));
    EXPECT_TRUE(objModel.HasIndex(2));
    EXPECT_EQ(objModel.GetText(2), "c");
    // The index must lead to the very record in the list, not to a copy of it.
    EXPECT_EQ(objModel.GetDataPtr(2), arrList.at(2));
    // As in the table test, the model outlives the list and must let go of it before the records
    // are deleted.
    objModel.ClearData();
    EXPECT_EQ(objModel.Size(), 0);
    EXPECT_FALSE(objModel.HasIndex(0));
    for (unsigned int i = 0; i < arrList.size(); ++i)
        delete arrList.at(i);
}
