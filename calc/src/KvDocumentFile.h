#pragma once

#include <cstddef>
#include <string>

#include "kelbase/KelElement.h"

namespace KV {
namespace KvCalc {

// Sheet and workbook documents are read and written through these, so a
// document file is never half written, never blocks the reader and never
// wipes what is loaded when it does not parse.

// The largest document text read or written.
constexpr std::size_t MAX_DOCUMENT_BYTES = 64 * 1024 * 1024;

// The whole file into strText: only a regular file (checked before opening,
// so a FIFO never blocks) of at most MAX_DOCUMENT_BYTES. False with the
// reason in strError; strText is then left as it was.
bool ReadDocumentFile(const std::string& strPath, std::string& strText, std::string& strError);

// Replaces the file at strPath (through a symbolic link: its target) with
// strText as it is: a temporary in the same folder, synced, closed and
// renamed over it, with the old file's mode. False with the reason in
// strError; the old file is then untouched and no temporary is left.
bool WriteDocumentFile(const std::string& strPath, const std::string& strText, std::string& strError);

// The file text (lines joined, one '\r' before each line end dropped) parsed
// into objTree, which is cleared first. True only for a complete document
// whose root element is named strRoot; otherwise false with the reason.
bool ParseDocument(const std::string& strText, const std::string& strRoot, KEL::KelElement& objTree,
                   std::string& strError);

// An error message box naming the file and the reason.
void ReportDocumentError(const std::string& strPath, const std::string& strReason);

} // namespace KvCalc
} // namespace KV
