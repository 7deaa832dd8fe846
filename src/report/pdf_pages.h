#pragma once
// A report set as a PDF with cairo and pango: A4 pages, the title and sections in order, tables
// that continue on the next page with their head row, pictures scaled to the text width, and on
// every page the footer and "page N of M". The pages are counted first (drawing nothing, a one-line
// text measured without being laid out), then each is written as it is set, so that memory does
// not grow with the report; a short text laid out in the first is set as it is in the second.

#include <functional>
#include <string>
#include <string_view>

#include "report/document.h"

namespace velmar::report {

// Takes the PDF's bytes as cairo makes them, in pieces; false when they cannot be taken, which
// fails the PDF.
using PdfOutput = std::function<bool(std::string_view bytes)>;

// Sets the PDF, its bytes going to `out` as each page is written: true when every page was set;
// false with *failure saying why cairo could not (what went to `out` is then not whole).
bool SetPdf(const Document& document, const PdfOutput& out, std::string* failure);

// Sets the PDF's bytes in *pdf: true when every page was set; false with *failure saying why
// cairo could not (the PDF is then not whole and must not be used).
bool SetPdf(const Document& document, std::string* pdf, std::string* failure);

}  // namespace velmar::report
