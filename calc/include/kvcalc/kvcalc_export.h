#pragma once
// What kvcalc exports: it is built with hidden visibility, and its public
// headers mark their classes and functions with KVCALC_EXPORT.
// scripts/export-macros adds the mark to new headers.

#define KVCALC_EXPORT __attribute__((visibility("default")))
