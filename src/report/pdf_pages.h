#pragma once
// A report set as a PDF with cairo and pango: A4 pages, the title and sections in order, tables
// that continue on the next page with their head row, pictures scaled to the text width, and on
// every page the footer and "page N of M".

#include <string>

#include "report/document.h"

namespace velmar::report {

// Sets the PDF's bytes in *pdf: true when every page was set; false with *failure saying why
// cairo could not (the PDF is then not whole and must not be used).
bool SetPdf(const Document& document, std::string* pdf, std::string* failure);

}  // namespace velmar::report
