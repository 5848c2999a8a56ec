#pragma once
// What kvcore exports: it is built with hidden visibility, and its public
// headers mark their classes and functions with KVCORE_EXPORT.
// scripts/export-macros adds the mark to new headers.

#define KVCORE_EXPORT __attribute__((visibility("default")))
