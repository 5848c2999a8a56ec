#pragma once
// What kvgl exports: it is built with hidden visibility, and its public
// headers mark their classes and functions with KVGL_EXPORT.
// scripts/export-macros adds the mark to new headers.

#define KVGL_EXPORT __attribute__((visibility("default")))
