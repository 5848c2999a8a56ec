#pragma once
// What kelbase exports: it is built with hidden visibility, and its public
// headers mark their classes and functions with KELBASE_EXPORT.
// scripts/export-macros adds the mark to new headers.

#define KELBASE_EXPORT __attribute__((visibility("default")))
