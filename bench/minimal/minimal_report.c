/* The least a program must do to set a report's text: read it (UTF-8, a paragraph a line), lay
 * each paragraph out with pango in DejaVu Sans 10 at the text width of an A4 page and draw it with
 * cairo into a PDF, a new page where the next paragraph would pass the foot of the page.
 *   minimal_report TEXTFILE PDFFILE */
#include <cairo-pdf.h>
#include <pango/pangocairo.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
    if (argc != 3) return fprintf(stderr, "usage: minimal_report TEXTFILE PDFFILE\n"), 2;
    FILE* in = fopen(argv[1], "rb");
    if (!in) return perror(argv[1]), 3;
    const double width = 595.276, height = 841.89, margin = 56;
    cairo_surface_t* surface = cairo_pdf_surface_create(argv[2], width, height);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_cairo_context_set_resolution(pango_layout_get_context(layout), 72);
    pango_layout_context_changed(layout);
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans 10");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_width(layout, (int)((width - 2 * margin) * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    char* line = NULL;
    size_t size = 0;
    ssize_t length;
    double y = margin;
    while ((length = getline(&line, &size, in)) > 0) {
        if (line[length - 1] == '\n') --length;
        pango_layout_set_text(layout, line, (int)length);
        int w, h;
        pango_layout_get_size(layout, &w, &h);
        if (y + (double)h / PANGO_SCALE > height - margin && y > margin) {
            cairo_show_page(cr);
            y = margin;
        }
        cairo_move_to(cr, margin, y);
        pango_cairo_show_layout(cr, layout);
        y += (double)h / PANGO_SCALE;
    }
    cairo_show_page(cr);
    free(line);
    fclose(in);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return 0;
}
