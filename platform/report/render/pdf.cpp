/*
 * Writes pages one by one through a Cairo PDF surface whose bytes go to an output file by way of a
 * sink. One painter serves the whole document, so that a picture on many pages stays one image.
 * After each page the sink is asked for a failure, which is either an exception caught while
 * writing or Cairo's own status. The output is committed only after the surface is finished and
 * its last status has been checked.
 */
#include "platform/report/render/pdf.h"

#include <cairo-pdf.h>

#include <exception>
#include <memory>

#include "platform/report/render/typeface.h"
#include "platform/runtime/output_file.h"

namespace palko::report {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Draws items. A call into Cairo costs far more than a glyph or a rule, so runs of like texts and of like
// rules are gathered and drawn at once; a fill or a picture, which may cover them, first draws what has
// gathered.
class Painter {
 public:
  // Square ends reach half the pen's width past each point, so two rules that meet at a right
  // angle fill their corner.
  explicit Painter(cairo_surface_t* surface) : owner_(cairo_create(surface), cairo_destroy) {
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_SQUARE);
  }

  cairo_status_t paint(const Page& page) {
    for (const Item& item : page.items) std::visit([this](const auto& kind) { draw(kind); }, item);
    // What has gathered points into this page's items, so it must be drawn before the page ends
    // and goes away; otherwise it would also land on the next page.
    flush();
    cairo_show_page(cairo_);
    return cairo_status(cairo_);
  }

 private:
  void draw(const TextItem& text) {
    // One call draws a run in a single size, weight and colour, so a change in any of them ends
    // the run.
    if (text_ && (text.size != text_->size || text.bold != text_->bold || text.colour != text_->colour)) {
      flush_texts();
    }
    if (append_glyphs(text, glyphs_)) {
      text_ = &text;
      return;
    }
    // The gathered texts go first, and before the colour is set, because drawing them sets a
    // colour of its own.
    flush_texts();
    use(text.colour);
    draw_shaped(cairo_, text);
  }

  void draw(const LineItem& line) {
    if (!lines_.empty() && (line.width != lines_[0]->width || line.colour != lines_[0]->colour))
      flush_lines();
    lines_.push_back(&line);
  }

  void draw(const AreaItem& area) {
    // The path is empty here, as filling and stroking clear it and shaped text drops its own, so
    // the first line_to merely starts the polygon.
    flush();
    use(area.colour);
    for (const Point& corner : area.corners) cairo_line_to(cairo_, corner.x, corner.y);
    cairo_fill(cairo_);
  }

  void draw(const PictureItem& item) {
    flush();
    cairo_save(cairo_);
    cairo_translate(cairo_, item.frame.x, item.frame.y);
    // Makes one pixel one unit: a frame 72 points wide for 300 pixels gives 0.24. The save and
    // restore around it keep the scale from what follows.
    cairo_scale(cairo_, item.frame.width / item.picture->width, item.frame.height / item.picture->height);
    cairo_set_source_surface(cairo_, image_of(item.picture), 0, 0);
    cairo_paint(cairo_);
    cairo_restore(cairo_);
  }

  // One surface for a picture, so that the file holds it once however many pages show it.
  cairo_surface_t* image_of(const std::shared_ptr<const Picture>& picture) {
    for (const auto& [known, image] : images_) {
      if (known == picture) return image.get();
    }
    // Over the picture's own pixels, which nothing draws on.
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture->pixels.data()));
    // This format takes 32 bits a pixel in the machine's byte order and ignores the top byte,
    // which is just how the pixels are held; a row is 4 * width bytes.
    Surface image(
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, picture->width, picture->height,
                                            static_cast<int>(sizeof(std::uint32_t)) * picture->width),
        cairo_surface_destroy);
    if (cairo_surface_status(image.get())) throw Error("A picture is too large to print");
    // The picture is kept beside its surface, which only borrows the pixels. That also keeps its
    // address from being used again for another picture, which the search above would take for
    // this one.
    return images_.emplace_back(picture, std::move(image)).second.get();
  }

  void use(Colour colour) {
    cairo_set_source_rgb(cairo_, red(colour) / 255.0, green(colour) / 255.0, blue(colour) / 255.0);
  }

  void flush_texts() {
    if (!text_) return;
    use(text_->colour);
    cairo_set_font_face(cairo_, font_face(text_->bold));
    cairo_set_font_size(cairo_, text_->size);
    cairo_show_glyphs(cairo_, glyphs_.data(), static_cast<int>(glyphs_.size()));
    glyphs_.clear();
    text_ = nullptr;
  }

  void flush_lines() {
    if (lines_.empty()) return;
    use(lines_[0]->colour);
    cairo_set_line_width(cairo_, lines_[0]->width);
    // Each move_to starts a separate piece, so one stroke draws all the rules without joining
    // them.
    for (const LineItem* line : lines_) {
      cairo_move_to(cairo_, line->from.x, line->from.y);
      cairo_line_to(cairo_, line->to.x, line->to.y);
    }
    cairo_stroke(cairo_);
    lines_.clear();
  }

  void flush() {
    // Gathered rules are drawn over gathered texts, whichever came first on the page.
    flush_texts();
    flush_lines();
  }

  // Must stay above `cairo_`, which is read from it as the members are made in order.
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> owner_;
  cairo_t* cairo_ = owner_.get();
  const TextItem* text_ = nullptr;  // the last of those whose glyphs have gathered
  std::vector<cairo_glyph_t> glyphs_;
  std::vector<const LineItem*> lines_;
  std::vector<std::pair<std::shared_ptr<const Picture>, Surface>> images_;
};

// Carries a failure to write past Cairo, through which no exception may travel.
struct Sink {
  OutputFile file;
  std::exception_ptr failure{};

  static cairo_status_t write(void* self, const unsigned char* bytes, unsigned count) {
    Sink& sink = *static_cast<Sink*>(self);
    try {
      sink.file.write({reinterpret_cast<const char*>(bytes), count});
      return CAIRO_STATUS_SUCCESS;
    } catch (...) {
      sink.failure = std::current_exception();
      return CAIRO_STATUS_WRITE_ERROR;
    }
  }

  void check(cairo_status_t status) const {
    // The caught exception goes first, as it has the real cause; Cairo's status would say only
    // that writing failed.
    if (failure) std::rethrow_exception(failure);
    if (status) throw Error(std::string("Cannot draw the pages: ") + cairo_status_to_string(status));
  }
};

}  // namespace

void write_pdf(const Pages& pages, const std::filesystem::path& file,
               const std::function<void(size_t done, size_t total)>& progress) {
  Sink sink{OutputFile(file)};
  // The order of these three matters: the surface may still write when it is destroyed, so the
  // sink must outlive it. The size of 1 by 1 is replaced for each page.
  const Surface surface(cairo_pdf_surface_create_for_stream(Sink::write, &sink, 1, 1), cairo_surface_destroy);
  Painter painter(surface.get());
  for (size_t index = 0; index < pages.count(); ++index) {
    const Page page = pages.page(index);
    // Cairo wants the size of a page set before anything is drawn on it.
    cairo_pdf_surface_set_size(surface.get(), page.width, page.height);
    sink.check(painter.paint(page));
    if (progress) progress(index + 1, pages.count());
  }
  // Finishing writes the rest of the document, so a failure can still arise here and is checked
  // before the commit.
  cairo_surface_finish(surface.get());
  sink.check(cairo_surface_status(surface.get()));
  sink.file.commit();
}

}  // namespace palko::report
