#pragma once
// What kvchart exports: it is built with hidden visibility, and its public
// headers mark their classes and functions with KVCHART_EXPORT.
// scripts/export-macros adds the mark to new headers.

#define KVCHART_EXPORT __attribute__((visibility("default")))
