/*
 * Converts between a program image and a zip package that holds the program's step codes, an
 * optional card picture and an optional HTML help page. Import reads the members into memory under
 * size caps, parses the codes, then puts the picture, the page and a help file made from the page
 * beside the package where none exist yet. Export runs the other way: it builds the members as
 * strings, zips them in memory, writes the archive whole, and only then leaves the page and
 * picture beside it. The program entry and help page each have a writer and a reader here, so a
 * change to the layout of one must be matched in the other.
 */
#include "files/ti5p_package.h"

#include <zip.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/language.h"
#include "config/paths.h"
#include "core/korva.h"
#include "files/program_files.h"
#include "instructions/step_space.h"

namespace korva {
namespace {

constexpr const char* kLineEnd = "\r\n";

// The lines of a text, each without its line end (CR LF, LF or a lone CR).
std::vector<std::string_view> Lines(std::string_view text) {
  // The views point into the caller's text, which must outlive them. A line end at the very end of
  // the text adds no empty last line, while an empty line in the middle is kept.
  std::vector<std::string_view> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find_first_of("\r\n", from);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(from, end - from));
    // CR LF counts as one end: in "a\r\nb" the next line starts at 3. Without this step the LF
    // would give an extra empty line.
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    from = end + 1;
  }
  return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

// Cuts an opening tag with the text before it and the one separator after it, then a
// closing tag with what follows it.
void CutTags(std::string& line, std::string_view open, std::string_view close) {
  // In "<prog> 76" the tag is at 0 and 6 long, so 7 characters go and "76" is left. When the tag
  // ends the line there is no separator, and the minimum keeps the count within the line.
  if (const std::size_t at = line.find(open); at != std::string::npos)
    line.erase(0, std::min(line.size(), at + open.size() + 1));
  if (const std::size_t at = line.find(close); at != std::string::npos) line.erase(at);
}

// Finds `needle` in `text` in any ASCII letter case.
std::size_t FindNoCase(std::string_view text, std::string_view needle) {
  // The position found in the upper-cased copy is used by callers on the original text, so the
  // upper-casing must keep every byte in its place.
  const std::string upper = UpperAscii(text);
  return upper.find(UpperAscii(needle));
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && UpperAscii(text.substr(0, prefix.size())) == UpperAscii(prefix);
}

// A help page's line without its markup; nullopt when a "<" is never closed.
std::optional<std::string> WithoutMarkup(std::string line) {
  // The search starts again from the front after each cut, so "a<BR>b" loses positions 1 to 4 and
  // becomes "ab". A ">" without a "<" before it stays as text.
  for (std::size_t open = line.find('<'); open != std::string::npos; open = line.find('<')) {
    const std::size_t close = line.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    line.erase(open, close - open + 1);
  }
  return line;
}

// --- Reading the members --------------------------------------------------------------------

enum class MemberRead { Missing, Read, Refused };

// The member named exactly `name`, read whole into `out` when it is a plain member of at
// most `cap` bytes. The stated size is not trusted: reading stops past the cap.
MemberRead ReadMember(zip_t* zip, const char* name, std::size_t cap, std::string& out) {
  // Raw matching compares the stored name bytes as they are. Missing is kept apart from Refused
  // because the caller accepts a package without a card or help member but not one whose member
  // fails a check.
  const zip_int64_t index = zip_name_locate(zip, name, ZIP_FL_ENC_RAW);
  if (index < 0) return MemberRead::Missing;
  const auto i = static_cast<zip_uint64_t>(index);
  if (IsArchiveLinkMember(zip, i)) return MemberRead::Refused;
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(zip, i, 0, &st) != 0) return MemberRead::Refused;
  if ((st.valid & ZIP_STAT_SIZE) && st.size > cap) return MemberRead::Refused;
  zip_file_t* f = zip_fopen_index(zip, i, 0);
  if (!f) return MemberRead::Refused;
  out.clear();
  std::array<char, 16384> buffer{};
  bool ok = true;
  for (;;) {
    const zip_int64_t n = zip_fread(f, buffer.data(), buffer.size());
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0) break;
    out.append(buffer.data(), static_cast<std::size_t>(n));
    // The check comes after the append, so out can pass the cap by at most one buffer before
    // reading stops. After a refusal out may hold part of the member; use it only when the result
    // is Read.
    if (out.size() > cap) {
      ok = false;
      break;
    }
  }
  zip_fclose(f);
  return ok ? MemberRead::Read : MemberRead::Refused;
}

// --- Writing the archive ---------------------------------------------------------------------

// The bytes of a zip archive holding the members in order; the first is stored uncompressed.
std::optional<std::string> ZipBytes(const std::vector<std::pair<std::string, std::string>>& members) {
  zip_error_t error;
  zip_error_init(&error);
  // An empty memory source that libzip writes the archive into, so no temporary file is needed.
  zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!source) return std::nullopt;
  zip_t* zip = zip_open_from_source(source, ZIP_TRUNCATE, &error);
  if (!zip) {
    zip_source_free(source);
    zip_error_fini(&error);
    return std::nullopt;
  }
  // A successful open hands the source to the archive, and closing or discarding the archive drops
  // that reference. The extra one taken here keeps the bytes readable afterwards and is why each
  // later path frees the source itself.
  zip_source_keep(source);  // it holds the archive once the zip is closed
  bool ok = true;
  bool first = true;
  for (const auto& [name, bytes] : members) {
    // The last argument 0 leaves the buffer with the caller and libzip does not copy it. The data
    // is read as late as zip_close, so members must stay unchanged until then.
    zip_source_t* member = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = member ? zip_file_add(zip, name.c_str(), member, ZIP_FL_OVERWRITE) : -1;
    if (index < 0) {
      // zip_file_add takes over the member source only when it succeeds; after a failure it still
      // has to be freed here.
      if (member) zip_source_free(member);
      ok = false;
      break;
    }
    if (first) zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    first = false;
  }
  // A failed zip_close leaves the archive open, so it needs the same discard as a failed add.
  if (!ok || zip_close(zip) != 0) {
    zip_discard(zip);
    zip_source_free(source);
    return std::nullopt;
  }
  std::optional<std::string> archive;
  if (zip_source_open(source) == 0) {
    // The size is found by seeking to the end and asking for the position; the seek back to 0 must
    // come before the read. A short read leaves the result empty instead of returning a cut
    // archive.
    if (zip_source_seek(source, 0, SEEK_END) == 0) {
      const zip_int64_t size = zip_source_tell(source);
      if (size >= 0 && zip_source_seek(source, 0, SEEK_SET) == 0) {
        std::string bytes(static_cast<std::size_t>(size), '\0');
        if (zip_source_read(source, bytes.data(), static_cast<zip_uint64_t>(size)) == size) archive = std::move(bytes);
      }
    }
    zip_source_close(source);
  }
  zip_source_free(source);
  return archive;
}

// The card picture: the program's title and its ten key labels on the generic card.
std::optional<std::string> CardPicture(Korva& k) {
  ExtractPackagedResources(k, "carte.bmp");
  CardPictureRequest request;
  request.backgroundPath = JoinPath(k.config.TempFolder, "carte.bmp");
  request.backColor = 23u | (23u << 8) | (23u << 16);
  request.textColor = 255u | (142u << 8) | (41u << 16);
  request.bold = true;
  request.texts.push_back({k.skins.LabelPrg.Caption, 140, 50, 12});
  // The ten labels form two rows of five: label 7 takes column 7 % 5 = 2, which is 2550, and the
  // lower row at 870.
  constexpr std::array<int, 5> kColumns = {40, 1290, 2550, 3820, 5100};
  for (std::size_t i = 0; i < 10; ++i)
    request.texts.push_back({k.skins.LabelEti[i].Caption, kColumns[i % 5], i < 5 ? 490 : 870, 10});
  return k.host.DrawCardPicturePng(request);
}

// Writes the file when nothing is at path (a companion file the user has is kept).
void LeaveBeside(const std::string& path, std::string_view bytes) {
  if (!PathExists(path)) WriteFileWhole(path, bytes);  // a failure leaves it out
}

}  // namespace

// Writes one trimmed code a line; mnemonics and comments are not carried. The tags stand on lines
// of their own, which ParseTi5pProgramEntry reduces to nothing or to blanks, so they yield no
// steps when read back.
std::string Ti5pProgramEntry(const ProgramImage& image) {
  std::string entry = std::string("<state>") + kLineEnd + "    <calc>" + kLineEnd + "        <prog>" + kLineEnd;
  for (const ProgramImage::Step& step : image.steps) entry += Trim(step.code) + kLineEnd;
  entry += std::string("        </prog>") + kLineEnd + "    </calc>" + kLineEnd + "</state>" + kLineEnd;
  return entry;
}

// Takes codes separated by blanks as well as one a line, since each line is walked token by token
// once its tags are cut. The steps get empty mnemonics and comments.
ProgramImage ParseTi5pProgramEntry(std::string_view entry) {
  ProgramImage image;
  for (std::string_view raw : Lines(entry)) {
    std::string line(raw);
    CutTags(line, "<state>", "</state>");
    CutTags(line, "<calc>", "</calc>");
    CutTags(line, "<prog>", "</prog>");
    std::size_t at = 0;
    while (at < line.size()) {
      while (at < line.size() && IsBlank(line[at])) ++at;
      std::size_t end = at;
      while (end < line.size() && !IsBlank(line[end])) ++end;
      if (end > at) {
        // Reading stops without an error at the first step of the module area, and the steps
        // gathered so far are returned.
        if (image.steps.size() >= static_cast<std::size_t>(kModuleFirstStep)) return image;
        // A longer token keeps its first two characters, and a single character stays as it is.
        image.steps.push_back({line.substr(at, std::min<std::size_t>(2, end - at)), "", ""});
      }
      at = end;
    }
  }
  return image;
}

// The first three lines of the help file are its heading: the title and two more card lines. They
// go into the page as card comments, from which HelpFileFromTi5pPage gets them back; the remaining
// lines become body text. A shorter file is padded with empty lines so that the three fixed
// indexes exist.
std::string Ti5pHelpPage(std::string_view hlpBytes) {
  const std::string text = DecodeText(hlpBytes);
  std::vector<std::string_view> lines = Lines(text);
  while (lines.size() < 3) lines.emplace_back();
  const std::string title = Trim(lines[0]);
  std::string page = std::string("<HTML>") + kLineEnd + "<HEAD>" + kLineEnd +
                     "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">" + kLineEnd;
  page += "<TITLE>" + title + "</TITLE>" + kLineEnd + "</HEAD>" + kLineEnd + "<BODY>" + kLineEnd;
  page += "<!--card " + title + " -->" + kLineEnd;
  page += "<!--card " + Trim(lines[1]) + " -->" + kLineEnd;
  page += "<!--card " + Trim(lines[2]) + " -->" + kLineEnd;
  page += "<H1>" + title + "</H1>" + kLineEnd + "<HR>" + kLineEnd + "<BR>" + kLineEnd;
  for (std::size_t i = 3; i < lines.size(); ++i) page += TrimRight(lines[i]) + "<BR>" + kLineEnd;
  page += std::string("<BR><HR>") + kLineEnd + "</BODY>" + kLineEnd;
  return page;
}

// Nothing before the line with the BODY tag reaches the result except the title, and that only
// when no card comment comes first. A page without such a line gives an empty string.
std::string HelpFileFromTi5pPage(std::string_view page) {
  const std::string text = DecodeText(page);
  std::string hlp;
  const auto write = [&hlp](std::string line) {
    line = ReplaceAll(line, "&nbsp;", " ");
    // Lines left blank once their markup is gone are dropped, so the closing "<BR><HR>" of an
    // exported page adds nothing.
    if (!Trim(line).empty()) hlp += line + kLineEnd;
  };
  std::string title;
  bool inBody = false;
  bool cardWritten = false;
  bool labelsDone = false;
  for (std::string_view line : Lines(text)) {
    if (!inBody) {
      if (const std::size_t at = FindNoCase(line, "<TITLE>"); at != std::string::npos) {
        std::string_view rest = line.substr(at + 7);
        if (const std::size_t close = FindNoCase(rest, "</TITLE>"); close != std::string::npos) rest = rest.substr(0, close);
        title = std::string(rest);
      } else if (FindNoCase(line, "<BODY") != std::string::npos) {
        inBody = true;
      }
      continue;
    }
    const std::string trimmed = Trim(line);
    // The H1 heading repeats the title, which the first card comment or the fallback below already
    // supplies.
    if (UpperAscii(trimmed) == "<HR>" || StartsWithNoCase(TrimView(line), "<H1>")) continue;
    if (const std::size_t card = FindNoCase(line, "<!--CARD"); card != std::string::npos) {
      if (const std::size_t end = line.find("-->", card + 8); end != std::string::npos) {
        // The marker is 8 characters long, so "<!--card ABC -->" gives " ABC ", trimmed to "ABC".
        write(Trim(line.substr(card + 8, end - card - 8)));
        cardWritten = true;
        continue;
      }
    }
    // The first body line that is not a rule, heading or card comment settles the heading. If no
    // card comment came before it, the title and two "#####" lines fill the three heading lines
    // that Ti5pHelpPage expects.
    if (!labelsDone && !cardWritten) {
      write(Trim(title));
      hlp += std::string("#####") + kLineEnd + "#####" + kLineEnd;
    }
    labelsDone = true;
    // A line with an unclosed "<" is left out whole.
    if (std::optional<std::string> plain = WithoutMarkup(std::string(line))) write(TrimRight(*plain));
  }
  return hlp;
}

std::optional<Ti5pMembers> ReadTi5pMembers(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;  // never a pipe or device
  int error = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (!zip) return std::nullopt;
  Ti5pMembers members;
  std::string card, help;
  const MemberRead program = ReadMember(zip, kTi5pProgramMember, kTi5pMaxProgramBytes, members.program);
  const MemberRead cardRead = ReadMember(zip, kTi5pCardMember, kTi5pMaxCardBytes, card);
  const MemberRead helpRead = ReadMember(zip, kTi5pHelpMember, kTi5pMaxHelpBytes, help);
  zip_discard(zip);
  // The program is required. The card and help may be absent, but one that is present and refused
  // rejects the whole package, so the import writes no file from it.
  if (program != MemberRead::Read || cardRead == MemberRead::Refused || helpRead == MemberRead::Refused)
    return std::nullopt;
  if (cardRead == MemberRead::Read) members.card = std::move(card);
  if (helpRead == MemberRead::Read) members.help = std::move(help);
  return members;
}

std::optional<ProgramImage> ImportTi5p(Korva& k, const std::string& path) {
  std::optional<Ti5pMembers> members = ReadTi5pMembers(path);
  if (!members) return std::nullopt;
  ProgramImage image = ParseTi5pProgramEntry(members->program);

  // The companion files, beside the package and named after it only.
  const std::string base = ProgramBaseNameOf(path, k.config.DataFolder);
  const std::string png = base + ".png";
  const std::string htm = base + ".htm";
  const std::string hlp = base + ".hlp";
  const std::optional<std::string>& page = members->help;

  // The user's own companion files are kept: only the missing ones are made.
  if (members->card) LeaveBeside(png, *members->card);
  if (page) LeaveBeside(htm, *page);
  // A missing help file is made from the page that stays beside the program, in the code
  // page of every help file.
  if (!PathExists(hlp)) {
    // This runs after the page has been left beside the package, so a page the user already had
    // wins over the packaged one. The packaged text is used directly only when no page is there,
    // for instance after a failed write.
    const std::optional<std::string> source = PathExists(htm) ? ReadWholeFile(htm, kTi5pMaxHelpBytes) : page;
    if (source) LeaveBeside(hlp, TextFileBytes(HelpFileFromTi5pPage(*source)));
  }
  return image;
}

bool ExportTi5p(Korva& k, const std::string& path) {
  // The mimetype must stay first, because ZipBytes stores only the first member uncompressed.
  std::vector<std::pair<std::string, std::string>> members = {
      {kTi5pMimetypeMember, kTi5pMimetype},
      {kTi5pProgramMember, Ti5pProgramEntry(CurrentProgramImage(k))},
  };
  std::optional<std::string> page;
  std::optional<std::string> card;
  const std::string previous = k.files.PreviousProgramPath;
  // The help comes from the .hlp file of the program at PreviousProgramPath, not from the export
  // path. The card is drawn only when that help was read, so without it the package holds just the
  // mimetype and the program.
  if (!Trim(previous).empty()) {
    const std::string hlp = FindExistingFile(ProgramBaseNameOf(previous, k.config.DataFolder) + ".hlp");
    if (std::optional<std::string> bytes = hlp.empty() ? std::nullopt : ReadWholeFile(hlp)) {
      page = Ti5pHelpPage(*bytes);
      members.emplace_back(kTi5pHelpMember, *page);
      card = CardPicture(k);
      if (card) members.emplace_back(kTi5pCardMember, *card);
    }
  }
  const std::optional<std::string> archive = ZipBytes(members);
  if (!archive || !WriteFileWhole(path, *archive)) return false;

  const std::string base = ProgramBaseNameOf(path, k.config.DataFolder);
  // Companions are left only once the package is written, and existing ones stay, so exporting
  // again to the same path does not refresh them.
  if (page) LeaveBeside(base + ".htm", *page);
  if (card) LeaveBeside(base + ".png", *card);
  return true;
}

}  // namespace korva
