#pragma once
// A report set as a PDF with cairo and pango: A4 pages, the title and sections in order, tables
// that continue on the next page with their head row, pictures scaled to the text width, and on
// every page the footer and "page N of M".

#include <functional>
#include <string>
#include <string_view>

#include "report/document.h"

namespace velmar::report {

// Up to this many pages a report is set in one pass, each text laid out once and the pages kept
// (about 120 kB a page) until their count and the contents' pages are known; a longer report is
// counted first and then written page by page, so that its memory does not grow with it.
inline constexpr int kMaxKeptPages = 512;

// Takes the PDF's bytes as cairo makes them, in pieces; false when they cannot be taken, which
// fails the PDF.
using PdfOutput = std::function<bool(std::string_view bytes)>;

// Sets the PDF, its bytes going to `out` as each page is written: true when every page was set;
// false with *failure saying why cairo could not (what went to `out` is then not whole).
bool SetPdf(const Document& document, const PdfOutput& out, std::string* failure, int keptPages = kMaxKeptPages);

// Sets the PDF's bytes in *pdf: true when every page was set; false with *failure saying why
// cairo could not (the PDF is then not whole and must not be used). keptPages: as kMaxKeptPages.
bool SetPdf(const Document& document, std::string* pdf, std::string* failure, int keptPages = kMaxKeptPages);

}  // namespace velmar::report
