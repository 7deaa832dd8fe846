#pragma once
// What a report shows, before it is set on pages: a title, sections of tables, paragraphs,
// pictures and figures, and the footer of every page. Texts are UTF-8.

#include <cstddef>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "report/figures.h"

namespace velmar::report {

struct Paragraph {
    std::string text;
    bool fixedPitch = false;  // a record's own line, shown as it stands
    bool warning = false;     // a finding the reader must not miss, set in bold
};

struct Table {
    std::vector<std::string> heads;  // none: a table without a head row; repeated on each page
    std::vector<std::vector<std::string>> rows;
    std::vector<double> widths;  // each column's share of the text width
};

struct Picture {
    std::string png;  // the file's bytes
    std::string caption;
};

// A figure drawn as vectors, scaled to the text width, with its numbered caption under it.
struct FigurePiece {
    Figure figure;
    std::string caption;
};

// The list of the sections after it with the page each begins on.
struct Contents {};

using Piece = std::variant<Paragraph, Table, Picture, FigurePiece, Contents>;

struct Section {
    std::string heading;
    std::vector<Piece> pieces;
    bool newPage = false;      // begins on a page of its own
    bool inContents = true;    // listed by Contents
};

// A page size in points.
struct Paper {
    double width = 595.276, height = 841.89;  // A4
};
inline constexpr Paper kA4{595.276, 841.89};
inline constexpr Paper kLetter{612, 792};

// Sections made one at a time as they are set and let go after, for a document far too long to
// hold whole (a record's blocks). They are listed by Contents.
struct MadeSections {
    std::size_t count = 0;
    std::size_t after = 0;                            // they stand after this many of the sections
    std::function<Section(std::size_t)> make;         // the same section each time it is asked for
    std::function<std::string(std::size_t)> heading;  // its heading, without making it
};

struct Document {
    std::string title;
    std::vector<Section> sections;  // the first stands on the first page under the title
    std::string footer;             // on every page, beside "page N of M"; may hold line breaks
    Paper paper;
    MadeSections made;
};

}  // namespace velmar::report
