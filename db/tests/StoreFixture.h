#pragma once

// An open in-memory database, plain SQL to set tables up and read them back, and
// query sets over its tables.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "RawSql.h"
#include "dbkstore/DBKDatabase.h"
#include "dbkstore/DBKQuerySet.h"

namespace dbktest {

class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    m_objDB.Set_strDBPathName(":memory:");
    ASSERT_EQ(m_objDB.OpenDB(), 1);
  }

  sqlite3* Raw() const { return m_objDB.Get_ptrDB(); }

  void Sql(const std::string& strSql) { ASSERT_EQ(Exec(Raw(), strSql), SQLITE_OK) << sqlite3_errmsg(Raw()); }

  // Rows of the table as one list of texts, in rowid order.
  std::vector<std::string> Rows(const std::string& strColumns, const std::string& strTable) {
    return Values(Raw(), "SELECT " + strColumns + " FROM " + strTable + " ORDER BY rowid");
  }

  // A set over every row of a table with its row ids, already run.
  std::unique_ptr<DBK::DBKQuerySet> Query(const std::string& strTable, const std::string& strQuotedTable) {
    auto ptrSet = std::make_unique<DBK::DBKQuerySet>();
    ptrSet->Set_ptrDatabase(&m_objDB);
    ptrSet->Set_strTableName(strTable);
    ptrSet->Set_strQuery("SELECT rowid,* FROM " + strQuotedTable);
    EXPECT_EQ(ptrSet->Execute(), 1) << m_objDB.Get_strError();
    return ptrSet;
  }
  std::unique_ptr<DBK::DBKQuerySet> Query(const std::string& strTable) { return Query(strTable, strTable); }

  // Sets are declared in the tests, so they go before the connection.
  DBK::DBKDatabase m_objDB;
};

}  // namespace dbktest
