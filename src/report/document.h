#pragma once
// What a report shows, before it is set on pages: a title, sections of tables, paragraphs and
// pictures, and the footer of every page. Texts are UTF-8.

#include <string>
#include <variant>
#include <vector>

namespace velmar::report {

struct Paragraph {
    std::string text;
    bool fixedPitch = false;  // a record's own line, shown as it stands
};

struct Table {
    std::vector<std::string> heads;  // none: a table without a head row
    std::vector<std::vector<std::string>> rows;
    std::vector<double> widths;  // each column's share of the text width
};

struct Picture {
    std::string png;  // the file's bytes
    std::string caption;
};

using Piece = std::variant<Paragraph, Table, Picture>;

struct Section {
    std::string heading;
    std::vector<Piece> pieces;
};

struct Document {
    std::string title;
    std::vector<Section> sections;  // the first stands on the first page under the title
    std::string footer;             // on every page, beside "page N of M"; may hold line breaks
};

}  // namespace velmar::report
