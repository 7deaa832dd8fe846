#pragma once
// A report set as a PDF with cairo and pango: A4 pages, the title and sections in order, tables
// that continue on the next page with their head row, pictures scaled to the text width, and on
// every page the footer and "page N of M".

#include <string>

#include "report/document.h"

namespace velmar::report {

// The PDF's bytes.
std::string SetPdf(const Document& document);

}  // namespace velmar::report
