#pragma once
// What dbkstore exports: it is built with hidden visibility, and its public
// headers mark their classes and functions with DBKSTORE_EXPORT.
// scripts/export-macros adds the mark to new headers.

#define DBKSTORE_EXPORT __attribute__((visibility("default")))
