#pragma once
// What kvplatform exports: it is built with hidden visibility, and its public
// headers mark their classes and functions with KVPLATFORM_EXPORT.
// scripts/export-macros adds the mark to new headers.

#define KVPLATFORM_EXPORT __attribute__((visibility("default")))
