/*
 * Converts macro lists between the store and a UTF-8 text format. write takes each requested list
 * through takeMacro, skips empty macros and empty description lines, and escapes every field. It
 * then converts the Windows-1251 body to UTF-8 under the header and a legend comment. parse hands
 * the text to a fresh Reader, which converts each line to Windows-1251 and sends it to the list,
 * macro or description handler by its first byte. The Reader tracks the slots and description
 * lines already taken in the current list and macro, and stops at the first fault. take and put
 * copy a whole list between the store and a List.
 */
#include "macros/MacroListText.h"

#include <algorithm>
#include <optional>

#include "core/Translate.h"
#include "records/Cp1251Utf8.h"

namespace {

using MacroListText::kHeader;
using MacroListText::List;
using MacroListText::Macro;

constexpr std::string_view kListStart = "[list ";
constexpr std::string_view kVersionStart = "#!quorvane macros ";
constexpr std::string_view kBom = "\xEF\xBB\xBF";
// The comment under the header, for whoever opens the file.
constexpr std::string_view kLegend =
    "# [list N: имя списка]; макрос: номер<TAB>имя<TAB>команда; "
    "строка описания: >номер<TAB>текст\n";

// Capacities of the store's fields.
constexpr size_t kNameCapacity = MacroStore::nameSlot(1).capacity;
// Each capacity is read from slot 1; the checks below rely on every slot of a kind having the same
// capacity.
constexpr size_t kCommandCapacity = MacroStore::commandSlot(1).capacity;
constexpr size_t kHelpCapacity = MacroStore::helpSlot(1, 1).capacity;
constexpr size_t kListNameCapacity = MacroStore::listNameSlot().capacity;

// Upper-case hex digits, shared by escaped and codePoint.
const char kHex[] = "0123456789ABCDEF";

// A Windows-1251 field as the file writes it, still Windows-1251.
std::string escaped(std::string_view text) {
  // keep ends before the run of trailing spaces, e.g. "AT  " gives keep 2, and those spaces come
  // out as "AT\x20\x20", so a trimming editor cannot drop them.
  size_t keep = text.size();
  while (keep > 0 && text[keep - 1] == ' ') --keep;
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F || i >= keep) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// -1 marks a character that is no hex digit; both cases are accepted, though escaped writes upper
// case only.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A field read back; the escape that is not one when it fails.
struct Unescaped {
  std::string text;
  std::string badEscape;
};
Unescaped unescaped(std::string_view field) {
  Unescaped out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      out.text += field[i];
      continue;
    }
    // A backslash at the very end of the field sees '\0' and falls through to the bad-escape
    // branch.
    const char next = i + 1 < field.size() ? field[i + 1] : '\0';
    if (next == '\\' || next == 't' || next == 'n' || next == 'r') {
      out.text += next == '\\' ? '\\' : next == 't' ? '\t' : next == 'n' ? '\n' : '\r';
      ++i;
    } else if (next == 'x' && i + 3 < field.size() && hexValue(field[i + 2]) >= 0 &&
               hexValue(field[i + 3]) >= 0) {
      out.text += static_cast<char>(hexValue(field[i + 2]) * 16 + hexValue(field[i + 3]));
      i += 3;
    } else {
      // The faulty escape as written, e.g. "\q", or "\x" with up to two following characters. A
      // lone trailing backslash gives "\" alone because substr clamps, which still reports the
      // fault.
      out.badEscape = std::string(field.substr(i, next == 'x' ? std::min<size_t>(4, field.size() - i) : 2));
      return out;
    }
  }
  return out;
}

// A number of digits only, within [low, high]; none otherwise.
std::optional<int> numberIn(std::string_view digits, int low, int high) {
  // At most four digits, so the value cannot overflow; leading zeros pass, e.g. "0048" is 48.
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  int value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

// Empty parts are kept, e.g. "1\t\tAT" gives {"1", "", "AT"}, and a trailing separator adds an
// empty last part, so a tab inside a field must come escaped.
std::vector<std::string_view> split(std::string_view line, char separator) {
  std::vector<std::string_view> parts;
  size_t from = 0;
  for (;;) {
    const size_t at = line.find(separator, from);
    parts.push_back(line.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

// Encodes one code point as UTF-8 for the error message, e.g. U+00E9 as the bytes C3 A9.
std::string utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string codePoint(char32_t c) {
  std::string hex;
  // Four hex digits inside the first 0x10000 code points, six above, e.g. 0x1F600 gives
  // "U+01F600".
  for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) hex += kHex[(c >> shift) & 0x0F];
  return "U+" + hex;
}

// The reader, line by line; the first fault ends it.
class Reader {
 public:
  MacroListText::Parsed run(std::string_view text) {
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    size_t from = 0;
    // fail sets the error, so the loop ends after the line that failed.
    while (from < text.size() && m_parsed.ok()) {
      size_t end = text.find('\n', from);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(from, end - from);
      // Lines ending in CR LF are read like those ending in LF.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      ++m_line;
      take(line);
      // A final newline ends the loop without counting an empty extra line, so a text holding only
      // a byte order mark still has m_line 0.
      from = end + 1;
    }
    if (m_parsed.ok() && m_line == 0)
      fail(fillIn(translateText("MacroListText", "файл пуст, а должен начинаться с «%1»"), {kHeader}));
    if (m_parsed.ok() && m_parsed.lists.empty())
      fail(translateText("MacroListText", "в файле нет ни одного списка «[list N: имя]»"));
    // A refused file yields no lists at all, so nothing half-read can be applied.
    if (!m_parsed.ok()) m_parsed.lists.clear();
    return std::move(m_parsed);
  }

 private:
  void fail(const std::string& why) {
    m_parsed.error =
        fillIn(translateText("MacroListText", "Строка %1: %2"), {std::to_string(std::max(m_line, 1)), why});
  }

  void take(std::string_view utf8) {
    // The header is compared exactly and before the code-page conversion; a header of another
    // format version gets its own message naming that version.
    if (m_line == 1) {
      if (utf8 == kHeader) return;
      if (utf8.substr(0, kVersionStart.size()) == kVersionStart)
        fail(fillIn(translateText("MacroListText",
                                  "версия формата «%1» не поддерживается, эта программа читает версию 1"),
                    {utf8.substr(kVersionStart.size())}));
      else
        fail(fillIn(translateText("MacroListText", "нет заголовка «%1»: это не файл списков макросов"),
                    {kHeader}));
      return;
    }
    // Everything after the header is converted to Windows-1251 first, so the checks and the stored
    // fields below work on store bytes.
    const Cp1251Utf8::Encoded line = Cp1251Utf8::fromUtf8(utf8);
    if (line.status == Cp1251Utf8::Encoded::Status::NotUtf8)
      return fail(translateText("MacroListText", "текст не в кодировке UTF-8"));
    if (line.status == Cp1251Utf8::Encoded::Status::NoCode)
      return fail(
          fillIn(translateText("MacroListText", "знак «%1» (%2) нельзя сохранить в кодировке Windows-1251"),
                 {utf8Of(line.character), codePoint(line.character)}));
    const std::string_view bytes = line.bytes;
    // Blank and comment lines are skipped only after they convert, so an unencodable character
    // fails even in a comment.
    if (bytes.empty() || bytes.front() == '#') return;
    if (bytes.front() == '[') return takeList(bytes);
    if (bytes.front() == '>') return takeHelp(bytes.substr(1));
    if (bytes.front() >= '0' && bytes.front() <= '9') return takeMacro(bytes);
    fail(translateText("MacroListText",
                       "непонятная строка: ожидается «[list N: имя]», макрос «номер<TAB>имя<TAB>команда» или "
                       "строка описания «>номер<TAB>текст»"));
  }

  // A field unescaped and within `capacity`; false after the failure.
  bool field(std::string_view raw, size_t capacity, const char* what, std::string& out) {
    Unescaped u = unescaped(raw);
    if (!u.badEscape.empty()) {
      fail(
          fillIn(translateText("MacroListText",
                               "неизвестная последовательность «%1» (допустимы \\\\, \\t, \\n, \\r и \\xHH)"),
                 {Cp1251Utf8::toUtf8(u.badEscape)}));
      return false;
    }
    // The length is counted in Windows-1251 bytes after unescaping, e.g. "\x41" counts as one
    // byte.
    if (u.text.size() > capacity) {
      fail(fillIn(
          translateText("MacroListText", "длина поля «%1» %2, а можно не больше %3"),
          {translateMarked("MacroListText", what), std::to_string(u.text.size()), std::to_string(capacity)}));
      return false;
    }
    out = std::move(u.text);
    return true;
  }

  void takeList(std::string_view bytes) {
    const std::string shape = translateText("MacroListText", "ожидается «[list N: имя]»");
    if (bytes.substr(0, kListStart.size()) != kListStart || bytes.back() != ']') return fail(shape);
    const std::string_view inside = bytes.substr(kListStart.size(), bytes.size() - kListStart.size() - 1);
    const size_t colon = inside.find(':');
    if (colon == std::string_view::npos) return fail(shape);
    // No spaces are allowed around the number: "[list 3 : x]" fails, since "3 " is not all digits.
    const std::optional<int> n = numberIn(inside.substr(0, colon), 1, MacroStore::kLists);
    if (!n)
      return fail(fillIn(translateText("MacroListText", "номер списка должен быть от 1 до %1"),
                         {std::to_string(MacroStore::kLists)}));
    for (const List& seen : m_parsed.lists)
      if (seen.number == *n)
        return fail(fillIn(translateText("MacroListText", "список %1 уже был выше"), {std::to_string(*n)}));
    std::string_view name = inside.substr(colon + 1);
    // Only the one space that write puts after the colon is removed; further spaces belong to the
    // name.
    if (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    List list;
    list.number = *n;
    if (!field(name, kListNameCapacity, QV_TRANSLATE_NOOP("MacroListText", "имя списка"), list.name)) return;
    m_parsed.lists.push_back(std::move(list));
    // A new list starts its own slot record and detaches m_macro, so a description line cannot
    // attach to a macro of the previous list.
    m_seenSlots.fill(false);
    m_macro = nullptr;
  }

  void takeMacro(std::string_view bytes) {
    if (m_parsed.lists.empty())
      return fail(
          translateText("MacroListText", "макрос до первого списка: сначала нужна строка «[list N: имя]»"));
    const std::vector<std::string_view> parts = split(bytes, '\t');
    if (parts.size() != 3)
      return fail(
          translateText("MacroListText", "ожидается «номер<TAB>имя<TAB>команда»: три поля через табуляцию"));
    const std::optional<int> k = numberIn(parts[0], 1, MacroStore::kSlots);
    if (!k)
      return fail(fillIn(translateText("MacroListText", "номер макроса должен быть от 1 до %1"),
                         {std::to_string(MacroStore::kSlots)}));
    if (m_seenSlots[*k - 1])
      return fail(
          fillIn(translateText("MacroListText", "макрос %1 уже был в этом списке"), {std::to_string(*k)}));
    // Fields are written straight into the list before they are checked; on a failure run clears
    // the lists anyway.
    Macro& macro = m_parsed.lists.back().macros[*k - 1];
    if (!field(parts[1], kNameCapacity, QV_TRANSLATE_NOOP("MacroListText", "имя макроса"), macro.name))
      return;
    if (!field(parts[2], kCommandCapacity, QV_TRANSLATE_NOOP("MacroListText", "команда"), macro.command))
      return;
    m_seenSlots[*k - 1] = true;
    // Each macro starts its own record of the description lines it has taken.
    m_seenHelp.fill(false);
    m_macro = &macro;
  }

  void takeHelp(std::string_view bytes) {
    if (!m_macro) return fail(translateText("MacroListText", "строка описания без макроса над ней"));
    const size_t tab = bytes.find('\t');
    if (tab == std::string_view::npos)
      return fail(translateText("MacroListText", "ожидается «>номер<TAB>текст»"));
    const std::optional<int> j = numberIn(bytes.substr(0, tab), 1, MacroStore::kHelpLines);
    if (!j)
      return fail(fillIn(translateText("MacroListText", "номер строки описания должен быть от 1 до %1"),
                         {std::to_string(MacroStore::kHelpLines)}));
    if (m_seenHelp[*j - 1])
      return fail(fillIn(translateText("MacroListText", "строка описания %1 уже была у этого макроса"),
                         {std::to_string(*j)}));
    m_seenHelp[*j - 1] = true;
    // The last step, so a failure here needs no return; it only leaves the error set.
    field(bytes.substr(tab + 1), kHelpCapacity, QV_TRANSLATE_NOOP("MacroListText", "строка описания"),
          m_macro->help[*j - 1]);
  }

  MacroListText::Parsed m_parsed;
  int m_line = 0;
  std::array<bool, MacroStore::kSlots> m_seenSlots{};
  std::array<bool, MacroStore::kHelpLines> m_seenHelp{};
  // Points into m_parsed.lists.back(). Because push_back may move the lists, takeList resets it
  // after each new list.
  Macro* m_macro = nullptr;
};

}  // namespace

bool MacroListText::Macro::empty() const {
  return name.empty() && command.empty() &&
         std::all_of(help.begin(), help.end(), [](const std::string& line) { return line.empty(); });
}

MacroListText::Macro MacroListText::takeMacro(const MacroStore& store, int n, int k) {
  Macro macro;
  macro.name = store.GetCmdName(n, k);
  macro.command = store.GetCmdData(n, k);
  for (int j = 1; j <= MacroStore::kHelpLines; ++j) macro.help[j - 1] = store.GetCmdHelp(n, k, j);
  return macro;
}

MacroListText::List MacroListText::take(const MacroStore& store, int n) {
  List list;
  list.number = n;
  list.name = store.GetListName(n);
  for (int k = 1; k <= MacroStore::kSlots; ++k) list.macros[k - 1] = takeMacro(store, n, k);
  return list;
}

// Every slot is written, empty ones included, so slots the list leaves out are cleared in the
// store.
void MacroListText::put(MacroStore& store, int n, const List& list) {
  store.PutListName(n, list.name);
  for (int k = 1; k <= MacroStore::kSlots; ++k) {
    const Macro& macro = list.macros[k - 1];
    store.PutCmdName(n, k, macro.name);
    store.PutCmdData(n, k, macro.command);
    for (int j = 1; j <= MacroStore::kHelpLines; ++j) store.PutCmdHelp(n, k, j, macro.help[j - 1]);
  }
}

// Lists are separated by a blank line. Fields are escaped as Windows-1251 bytes, and the body is
// converted to UTF-8 once at the end.
std::string MacroListText::write(const MacroStore& store, std::span<const int> lists) {
  std::string body;
  for (const int n : lists) {
    if (!body.empty()) body += '\n';
    body += "[list " + std::to_string(n) + ": " + escaped(store.GetListName(n)) + "]\n";
    for (int k = 1; k <= MacroStore::kSlots; ++k) {
      const Macro macro = takeMacro(store, n, k);
      if (macro.empty()) continue;
      body += std::to_string(k) + '\t' + escaped(macro.name) + '\t' + escaped(macro.command) + '\n';
      for (int j = 1; j <= MacroStore::kHelpLines; ++j)
        if (!macro.help[j - 1].empty())
          body += '>' + std::to_string(j) + '\t' + escaped(macro.help[j - 1]) + '\n';
    }
  }
  // The header and legend are already UTF-8 and are kept out of the conversion.
  return std::string(kHeader) + '\n' + std::string(kLegend) + Cp1251Utf8::toUtf8(body);
}

MacroListText::Parsed MacroListText::parse(std::string_view utf8) {
  // A new Reader on each call, so line numbers and seen slots never carry over between files.
  return Reader().run(utf8);
}
