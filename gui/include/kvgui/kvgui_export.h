#pragma once
// What kvgui exports: it is built with hidden visibility, and its public
// headers mark their classes and functions with KVGUI_EXPORT.
// scripts/export-macros adds the mark to new headers.

#define KVGUI_EXPORT __attribute__((visibility("default")))
