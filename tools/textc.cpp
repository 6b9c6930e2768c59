// Turns the reading texts in engine/texts/*.txt into a C++ table with an index
// per topic (its explanation, and its readings by number, so that a lookup at
// run time is an array index), or reports each entry's pieces, joins and
// length so a writer can hit the target length.
//
// File format:
//   # comment            ignored
//   @ Topic/selector     starts an entry
//   text lines           consecutive lines form one piece, joined by single blanks
//   "literal"            a line in double quotes is a piece taken exactly as written
//   +                    the next piece runs on (no separator; the piece before ends with a blank)
//   /                    one line break between the pieces
//   //                   two line breaks
// A join marker after the last piece of an entry becomes the entry's tail.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Piece {
  std::string text;
  std::string after;  // "", "\r\n" or "\r\n\r\n"
};

struct Entry {
  std::string key;
  std::string file;
  std::vector<Piece> pieces;
};

std::string Trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

bool Fail(const std::string& where, const std::string& what) {
  std::cerr << where << ": " << what << "\n";
  return false;
}

bool ParseFile(const std::string& path, std::map<std::string, Entry>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(path, "cannot open");
  std::string line;
  int lineNo = 0;
  Entry* cur = nullptr;
  bool expectPiece = false;  // at an entry's start or after a join marker
  bool open = false;         // plain lines extend the last piece
  while (std::getline(in, line)) {
    ++lineNo;
    const std::string where = path + ":" + std::to_string(lineNo);
    for (unsigned char c : line)
      if (c >= 0x80) return Fail(where, "non-ASCII character; the texts are plain ASCII");
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    if (t[0] == '@') {
      std::string key = Trim(t.substr(1));
      if (out.count(key)) return Fail(where, "duplicate key " + key);
      cur = &out[key];
      cur->key = key;
      cur->file = path;
      expectPiece = true;
      open = false;
      continue;
    }
    if (!cur) return Fail(where, "text before the first @ key");
    if (t == "+" || t == "/" || t == "//") {
      if (cur->pieces.empty() || expectPiece)
        return Fail(where, "join marker without a piece before it");
      Piece& p = cur->pieces.back();
      if (t == "+") {
        if (p.text.empty() || p.text.back() != ' ') p.text += ' ';
      } else {
        p.after = t == "/" ? "\r\n" : "\r\n\r\n";
      }
      expectPiece = true;
      open = false;
      continue;
    }
    const bool literal = line.size() >= 2 && line.front() == '"' && line.back() == '"';
    if (open && !literal) {
      cur->pieces.back().text += ' ' + t;
      continue;
    }
    if (!expectPiece) return Fail(where, "a new piece needs a join marker before it");
    cur->pieces.push_back({literal ? line.substr(1, line.size() - 2) : t, ""});
    expectPiece = false;
    open = !literal;
  }
  return true;
}

std::string Joined(const Entry& e) {
  std::string s;
  for (const auto& p : e.pieces) s += p.text + p.after;
  return s;
}

std::string JoinCode(const Entry& e) {
  // one letter per join and for a tail: N nothing, L line break, D two line breaks
  std::string code;
  for (std::size_t i = 0; i < e.pieces.size(); ++i) {
    const auto& a = e.pieces[i].after;
    if (i + 1 == e.pieces.size() && a.empty()) break;
    code += a.empty() ? 'N' : a.size() == 2 ? 'L' : 'D';
  }
  return code.empty() ? "-" : code;
}

std::string Literal(const std::string& s) {
  std::string o = "u\"";
  for (char c : s) {
    switch (c) {
      case '\\':
        o += "\\\\";
        break;
      case '"':
        o += "\\\"";
        break;
      case '\r':
        o += "\\r";
        break;
      case '\n':
        o += "\\n";
        break;
      case '?':
        o += "\\?";
        break;  // no trigraphs
      default:
        o += c;
    }
  }
  return o + "\"";
}

// "Topic/12" gives 12; -1 for a selector that is not a number.
int Number(const std::string& selector) {
  if (selector.empty() || selector.size() > 4) return -1;
  for (char c : selector)
    if (c < '0' || c > '9') return -1;
  return std::stoi(selector);
}

struct TopicIndex {
  int about = -1;                                  // entry number, -1 for none
  std::vector<int> numbered;                       // by selector, -1 where none
  std::vector<std::pair<std::string, int>> words;  // other selectors
};

std::map<std::string, TopicIndex> Index(const std::map<std::string, Entry>& entries, bool& ok) {
  std::map<std::string, TopicIndex> topics;
  int n = 0;
  for (const auto& [k, e] : entries) {
    const auto slash = k.find('/');
    const std::string topic = k.substr(0, slash);
    const std::string selector = slash == std::string::npos ? "" : k.substr(slash + 1);
    bool name = !topic.empty();
    for (char c : topic) name = name && (std::isalnum(static_cast<unsigned char>(c)) != 0);
    for (char c : selector) name = name && (std::isalnum(static_cast<unsigned char>(c)) != 0);
    if (!name || selector.empty()) {
      ok = Fail(e.file, "key " + k + " is not Topic/selector in letters and digits");
      ++n;
      continue;
    }
    TopicIndex& t = topics[topic];
    const int number = Number(selector);
    if (selector == "about") {
      t.about = n;
    } else if (number >= 0) {
      if (t.numbered.size() <= static_cast<std::size_t>(number)) t.numbered.resize(number + 1, -1);
      t.numbered[number] = n;
    } else {
      t.words.emplace_back(selector, n);
    }
    ++n;
  }
  return topics;
}

std::string EntryRef(int n) { return n < 0 ? "nullptr" : "&kEntries[" + std::to_string(n) + "]"; }

bool Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const int first = mode == "--report" ? 2 : 3;
  if (argc <= first) {
    std::cerr << "usage: textc --report file...  |  textc OUT.cpp OUT.h file...\n";
    return 2;
  }
  std::map<std::string, Entry> entries;
  bool ok = true;
  for (int i = first; i < argc; ++i) ok = ParseFile(argv[i], entries) && ok;
  if (!ok) return 1;
  for (const auto& [k, e] : entries)
    if (e.pieces.empty()) return Fail(e.file, "entry " + k + " has no text"), 1;

  if (mode == "--report") {
    for (const auto& [k, e] : entries) {
      const auto len = Joined(e).size();
      std::printf("%-24s pieces %zu  joins %-6s length %5zu  rounds to %zu\n", k.c_str(),
                  e.pieces.size(), JoinCode(e).c_str(), len, (len + 5) / 10 * 10);
    }
    return 0;
  }
  const auto topics = Index(entries, ok);
  if (!ok) return 1;

  const char* kBanner =
      "// Generated from engine/texts by tools/textc.cpp; edit the texts, not this file.\n";
  std::ostringstream o;
  o << kBanner << "#include \"" << std::string(argv[2]).substr(std::string(argv[2]).rfind('/') + 1)
    << "\"\n\nnamespace catalogue_data {\n\n";
  int n = 0;
  for (const auto& [k, e] : entries) {
    o << "static const Piece p" << n++ << "[] = {\n";
    for (const auto& p : e.pieces)
      o << "    {" << Literal(p.text) << ", " << Literal(p.after) << "},\n";
    o << "};\n";
  }
  o << "\nconst Entry kEntries[] = {\n";
  n = 0;
  for (const auto& [k, e] : entries)
    o << "    {\"" << k << "\", " << Literal(Joined(e)) << ", p" << n++ << ", " << e.pieces.size()
      << "},\n";
  o << "};\nconst std::size_t kEntryCount = " << entries.size() << ";\n\nnamespace topics {\n";
  for (const auto& [name, t] : topics) {
    if (!t.numbered.empty()) {
      o << "static const Entry* const k" << name << "Readings[] = {";
      for (int e : t.numbered) o << EntryRef(e) << ", ";
      o << "};\n";
    }
    o << "const Topic " << name << " = {" << EntryRef(t.about) << ", "
      << (t.numbered.empty() ? "nullptr" : "k" + name + "Readings") << ", " << t.numbered.size()
      << "};\n";
  }
  o << "}  // namespace topics\n\nnamespace words {\n";
  for (const auto& [name, t] : topics)
    for (const auto& [word, e] : t.words)
      o << "const Entry& " << name << "_" << word << " = kEntries[" << e << "];\n";
  o << "}  // namespace words\n\n}  // namespace catalogue_data\n";

  std::ostringstream h;
  h << kBanner << "#pragma once\n#include \"catalogue_data.h\"\n\nnamespace catalogue_data {\n\n"
    << "// Each topic's explanation and its readings by number.\nnamespace topics {\n";
  for (const auto& [name, t] : topics) h << "extern const Topic " << name << ";\n";
  h << "}  // namespace topics\n\n// The entries whose selector is a word.\nnamespace words {\n";
  for (const auto& [name, t] : topics)
    for (const auto& [word, e] : t.words)
      h << "extern const Entry& " << name << "_" << word << ";\n";
  h << "}  // namespace words\n\n}  // namespace catalogue_data\n";
  return Write(argv[2], h.str()) && Write(mode, o.str()) ? 0 : 1;
}
