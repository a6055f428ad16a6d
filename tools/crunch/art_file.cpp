/*
 * Parses the art text into cells and lays each frame's drop over the shared picture. The reader
 * first collects the raw rows of the sections with their line numbers and turns them into cells
 * only at the end of the input, so sections and colour definitions may come in any order. Faults
 * travel as a thrown Failure up to ReadArt, which makes the error text from it. ComposeFrames then
 * works on the finished ArtFile alone.
 */
#include "tools/crunch/art_file.h"

#include <cctype>
#include <map>
#include <sstream>

#include "runtime/cp437.h"

namespace crunch {
namespace {

// Code that runs after the whole input is read must set the line itself, since the line read last
// is then the end of the file.
struct Failure {
  std::string what;
  int line = 0;  // 0: the line read last
};

// The number is kept with the text because a row is decoded long after it was read.
struct SourceLine {
  int number = 0;
  std::string text;
};

// The code page 437 bytes of a UTF-8 line.
std::vector<std::uint8_t> DecodeGlyphs(const std::string& line) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < line.size();) {
    const auto lead = static_cast<unsigned char>(line[i]);
    // The number of continuation bytes by the lead byte's high bits: 0xE2 >> 4 is 14, so two
    // follow. A stray continuation byte matches no case and gives -1.
    const int extra = lead < 0x80         ? 0
                      : (lead >> 5) == 6  ? 1
                      : (lead >> 4) == 14 ? 2
                      : (lead >> 3) == 30 ? 3
                                          : -1;
    // The last byte of the sequence must lie inside the line, or the loop below would read past
    // its end.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= line.size()) throw Failure{"not UTF-8"};
    // The mask keeps the lead's payload bits. For E2 95 94 it is 0x0F, leaving 2; the next bytes
    // add 0x15 and 0x14, six bits each, which makes U+2554.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(line[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) throw Failure{"not UTF-8"};
      cp = (cp << 6) | (next & 0x3F);
    }
    const int b = cp437::FromUnicode(cp);
    if (b < 0) throw Failure{"a character that code page 437 has no glyph for"};
    bytes.push_back(static_cast<std::uint8_t>(b));
    i += static_cast<std::size_t>(extra) + 1;
  }
  // Checked after decoding, when one byte stands for one column.
  if (bytes.size() > static_cast<std::size_t>(kArtColumns)) throw Failure{"wider than 80 columns"};
  return bytes;
}

class ArtReader {
 public:
  explicit ArtReader(std::istream& in) : in_(in) {}

  ArtFile Read() {
    std::vector<SourceLine> glyphRows, colourRows, dropRows, dropColourRows;
    std::string line;
    while (Next(line)) {
      std::istringstream words(line);
      std::string keyword;
      words >> keyword;
      // Comments and blank lines are skipped only between sections; inside a section they are rows
      // of art.
      if (keyword.empty() || keyword[0] == '#') continue;
      if (keyword == "colour") {
        ReadColour(words);
      } else if (keyword == "picture") {
        // A repeated section replaces the earlier one.
        glyphRows = Section();
      } else if (keyword == "colours") {
        colourRows = Section();
      } else if (keyword == "drops") {
        if (!(words >> art_.dropColumn) || art_.dropColumn < 1 || art_.dropColumn > kArtColumns) {
          throw Failure{"drops needs a column from 1 to 80"};
        }
        dropRows = Section();
      } else if (keyword == "drop-colours") {
        dropColourRows = Section();
      } else {
        throw Failure{"unknown keyword '" + keyword + "'"};
      }
    }
    // Columns count from 1, so 0 can only mean that no drops line was read.
    if (art_.dropColumn == 0) throw Failure{"no drops section"};
    Paint(glyphRows, colourRows);
    ReadDrops(dropRows, dropColourRows);
    return art_;
  }

  int LineNumber() const { return lineNumber_; }

 private:
  bool Next(std::string& line) {
    if (!std::getline(in_, line)) return false;
    ++lineNumber_;
    // Without this, files with CR LF line ends would never match "end".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }

  std::vector<SourceLine> Section() {
    std::vector<SourceLine> rows;
    std::string line;
    while (Next(line)) {
      if (line == "end") return rows;
      // Tested after "end", so exactly 24 rows pass. The limit also keeps the row index of Paint
      // and ReadDrops inside their arrays.
      if (rows.size() == static_cast<std::size_t>(kArtRows)) throw Failure{"more than 24 rows"};
      rows.push_back(SourceLine{lineNumber_, line});
    }
    throw Failure{"section without end"};
  }

  void ReadColour(std::istringstream& words) {
    std::string letter, hex;
    words >> letter >> hex;
    if (letter.size() != 1 || hex.size() != 2 ||
        !std::isxdigit(static_cast<unsigned char>(hex[0])) ||
        !std::isxdigit(static_cast<unsigned char>(hex[1]))) {
      throw Failure{"colour needs a letter and two hex digits"};
    }
    // Both characters are known to be hex digits, so the conversion cannot throw and gives 0 to
    // 255. A later definition of the same letter wins.
    colours_[letter[0]] = std::stoi(hex, nullptr, 16);
  }

  int AttrOf(char letter, int line) const {
    // A blank in the colour map means not drawn.
    if (letter == ' ') return -1;
    const auto it = colours_.find(letter);
    if (it == colours_.end())
      throw Failure{std::string("unknown colour letter '") + letter + "'", line};
    return it->second;
  }

  static std::vector<std::uint8_t> Glyphs(const SourceLine& row) {
    try {
      return DecodeGlyphs(row.text);
    } catch (Failure& failure) {
      // Caught by reference, so the bare throw passes on this same object with the row number
      // added.
      failure.line = row.number;
      throw;
    }
  }

  // Row r of a section pair: the glyphs with their colour letters. Colour faults are
  // reported at the colour row, where there is one.
  std::vector<ArtCell> Cells(const std::vector<SourceLine>& glyphRows,
                             const std::vector<SourceLine>& colourRows, std::size_t r) const {
    // The sections may differ in length. A missing row counts as empty, and a missing colour row
    // borrows the glyph row's number so that a fault still points at a real line.
    const SourceLine glyphRow = r < glyphRows.size() ? glyphRows[r] : SourceLine{};
    const SourceLine colourRow =
        r < colourRows.size() ? colourRows[r] : SourceLine{glyphRow.number, {}};
    const std::vector<std::uint8_t> glyphs = Glyphs(glyphRow);
    const std::string& letters = colourRow.text;
    if (letters.size() > static_cast<std::size_t>(kArtColumns))
      throw Failure{"wider than 80 columns", colourRow.number};
    // The longer line sets the width: glyphs "AB" with letters "xxyy" give two characters in x and
    // two coloured blanks in y.
    std::vector<ArtCell> cells(std::max(glyphs.size(), letters.size()));
    for (std::size_t c = 0; c < cells.size(); ++c) {
      cells[c].ch = c < glyphs.size() ? glyphs[c] : ' ';
      cells[c].attr = c < letters.size() ? AttrOf(letters[c], colourRow.number) : -1;
      // Keeps the rule that a cell with attribute -1 is a blank.
      if (cells[c].attr < 0 && cells[c].ch != ' ') {
        throw Failure{"column " + std::to_string(c + 1) + " has a character but no colour",
                      colourRow.number};
      }
    }
    return cells;
  }

  void Paint(const std::vector<SourceLine>& glyphRows, const std::vector<SourceLine>& colourRows) {
    for (std::size_t r = 0; r < std::max(glyphRows.size(), colourRows.size()); ++r) {
      const std::vector<ArtCell> cells = Cells(glyphRows, colourRows, r);
      // Cells gives at most 80, so the copy fits; the rest of the row stays undrawn.
      std::copy(cells.begin(), cells.end(), art_.picture[r].begin());
    }
  }

  // In the drops sections a column of text is a frame and a row is a screen row, so character 3 of
  // row 5 belongs to the third frame.
  void ReadDrops(const std::vector<SourceLine>& glyphRows,
                 const std::vector<SourceLine>& colourRows) {
    for (std::size_t r = 0; r < std::max(glyphRows.size(), colourRows.size()); ++r) {
      const std::vector<ArtCell> cells = Cells(glyphRows, colourRows, r);
      // The widest row sets the number of frames. New frames start undrawn, so a shorter row
      // leaves the later frames without a drop there.
      if (cells.size() > art_.drops.size())
        art_.drops.resize(cells.size(), std::vector<ArtCell>(kArtRows));
      for (std::size_t frame = 0; frame < cells.size(); ++frame)
        art_.drops[frame][r] = cells[frame];
    }
  }

  std::istream& in_;
  int lineNumber_ = 0;
  std::map<char, int> colours_;
  ArtFile art_;
};

}  // namespace

std::optional<ArtFile> ReadArt(std::istream& in, std::string& error) {
  ArtReader reader(in);
  try {
    return reader.Read();
  } catch (const Failure& failure) {
    error = "line " + std::to_string(failure.line ? failure.line : reader.LineNumber()) + ": " +
            failure.what;
  }
  return std::nullopt;
}

std::vector<ArtPicture> ComposeFrames(const ArtFile& art) {
  // Each frame starts as a copy of the picture; without drops there are no frames at all.
  std::vector<ArtPicture> frames(art.drops.size(), art.picture);
  for (std::size_t f = 0; f < frames.size(); ++f) {
    for (int r = 0; r < kArtRows; ++r) {
      const ArtCell& drop = art.drops[f][static_cast<std::size_t>(r)];
      // An undrawn drop cell lets the picture show through.
      if (drop.attr >= 0)
        frames[f][static_cast<std::size_t>(r)][static_cast<std::size_t>(art.dropColumn - 1)] = drop;
    }
  }
  return frames;
}

}  // namespace crunch
