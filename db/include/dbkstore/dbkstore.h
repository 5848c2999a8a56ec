#pragma once
// Every public header of dbkstore.

#include "dbkstore/DBKDatabase.h"
#include "dbkstore/DBKField.h"
#include "dbkstore/DBKFieldType.h"
#include "dbkstore/DBKQuerySet.h"
#include "dbkstore/DBKRecord.h"
#include "dbkstore/dbkstore_export.h"
