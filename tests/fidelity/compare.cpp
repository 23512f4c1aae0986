// Compares the records of the scenarios on our layer and under the reference implementation,
// after the accepted differences are applied, and prints what is left.
//
//   fidelity-compare [--all] [--reference-version N] ACCEPTED NATIVE_DIR REFERENCE_DIR SCENARIO...
//
// Entries that no compared record needed are noted (message entries only with --all, when the
// scenarios named are all there are), so that the list does not outlive its differences.
// Each record is DIR/SCENARIO/record.txt. The entries of ACCEPTED, one a line, each with its
// reason after " | ":
//   message NAME | reason                  the reference sends NAME and our layer does not:
//                                          its msg, def, foreign and thread lines are dropped
//                                          from the reference record
//   mask SCENARIO REGEX | reason            text matching REGEX reads "*" in both records
//   drop SIDE SCENARIO REGEX | reason       lines matching REGEX are dropped from the record of
//                                          SIDE (native or reference)
//   drop-after SIDE SCENARIO ANCHOR ;; REGEX [;; REGEX...] | reason
//                                          a run of lines matching the REGEXes in order, right
//                                          after a line matching ANCHOR, is dropped from the
//                                          record of SIDE (the anchor stays): for lines that
//                                          are the same elsewhere in the record, where they are
//                                          no difference. It applies after the other entries,
//                                          to the lines they leave, as the differences show
// A REGEX (ECMAScript) is the rest of the entry before " | " and may contain spaces.
// An entry may start with a condition on the reference's major version, "reference<N" or
// "reference>=N": it applies only to a reference of such a version (given with
// --reference-version), so that a difference one version has and another has not is accepted
// for that version alone. Without --reference-version no conditional entry applies.
// Exit status: 0 when every scenario matches, 1 when one differs, 2 on a usage or file error.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Entry {
  std::string kind, subject, scenario, side, pattern_text, reason;
  std::regex pattern;
  // drop-after: the anchor and the run's lines.
  std::vector<std::regex> run;
  int line = 0;
  bool used = false;
  // The versions of the reference the entry applies to: [from, below).
  int from = 0, below = std::numeric_limits<int>::max();
};

// Reads a condition "reference<N" or "reference>=N" into the entry; false when the field is
// none.
bool parse_condition(const std::string& field, Entry* e) {
  static const std::regex condition("reference(<|>=)([0-9]{1,6})");
  std::smatch m;
  if (!std::regex_match(field, m, condition)) return false;
  const int n = std::stoi(m[2].str());
  if (m[1] == "<")
    e->below = n;
  else
    e->from = n;
  return true;
}

using Lines = std::vector<std::string>;

bool read_lines(const std::string& path, Lines* out) {
  std::ifstream in(path);
  if (!in) return false;
  std::string s;
  while (std::getline(in, s)) {
    if (!s.empty() && s.back() == '\r') s.pop_back();
    out->push_back(s);
  }
  return true;
}

bool parse_entries(const std::string& path, std::vector<Entry>* entries) {
  Lines lines;
  if (!read_lines(path, &lines)) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return false;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& s = lines[i];
    if (s.empty() || s[0] == '#') continue;
    auto bar = s.find(" | ");
    Entry e;
    e.line = static_cast<int>(i + 1);
    if (bar != std::string::npos) e.reason = s.substr(bar + 3);
    std::istringstream fields(s.substr(0, bar));
    fields >> e.kind;
    const bool conditional = parse_condition(e.kind, &e);
    if (conditional) fields >> e.kind;
    bool ok = !e.reason.empty();
    if (e.kind == "message") {
      ok = ok && static_cast<bool>(fields >> e.subject);
    } else if (e.kind == "mask") {
      ok = ok && static_cast<bool>(fields >> e.scenario >> std::ws);
      std::getline(fields, e.pattern_text);
      ok = ok && !e.pattern_text.empty();
    } else if (e.kind == "drop" || e.kind == "drop-after") {
      ok = ok && static_cast<bool>(fields >> e.side >> e.scenario >> std::ws) &&
           (e.side == "native" || e.side == "reference");
      std::getline(fields, e.pattern_text);
      ok = ok && !e.pattern_text.empty();
      if (ok && e.kind == "drop-after") {
        // The anchor and at least one line to drop, each a regular expression.
        const std::string separator = " ;; ";
        std::size_t start = 0;
        for (;;) {
          const std::size_t end = e.pattern_text.find(separator, start);
          const std::string part = e.pattern_text.substr(start, end - start);
          try {
            ok = ok && !part.empty();
            if (ok) e.run.emplace_back(part);
          } catch (const std::regex_error&) {
            ok = false;
          }
          if (end == std::string::npos) break;
          start = end + separator.size();
        }
        ok = ok && e.run.size() >= 2;
      }
    } else {
      ok = false;
    }
    if (ok && !e.pattern_text.empty() && e.kind != "drop-after") {
      try {
        e.pattern = std::regex(e.pattern_text);
      } catch (const std::regex_error&) {
        ok = false;
      }
    }
    if (!ok) {
      std::fprintf(stderr, "%s:%d: not an accepted difference with its reason: %s\n", path.c_str(),
                   e.line, s.c_str());
      return false;
    }
    entries->push_back(std::move(e));
  }
  return true;
}

// The message a line is about, for the lines that a message entry drops.
std::string message_of(const std::string& s) {
  static const char* kinds[] = {"msg ", "def ", "foreign ", "thread "};
  for (const char* k : kinds) {
    std::string prefix = k;
    if (s.compare(0, prefix.size(), prefix) == 0) {
      auto end = s.find(' ', prefix.size());
      return s.substr(prefix.size(),
                      end == std::string::npos ? std::string::npos : end - prefix.size());
    }
  }
  return "";
}

Lines apply(const Lines& in, const std::string& scenario, bool reference,
            std::vector<Entry>& entries) {
  Lines out;
  for (std::string s : in) {
    bool dropped = false;
    for (Entry& e : entries) {
      if (e.kind == "message" && reference && message_of(s) == e.subject) {
        dropped = e.used = true;
      } else if (e.kind == "drop" && e.scenario == scenario &&
                 (e.side == "reference") == reference && std::regex_search(s, e.pattern)) {
        dropped = e.used = true;
      }
      if (dropped) break;
    }
    if (dropped) continue;
    for (Entry& e : entries)
      if (e.kind == "mask" && e.scenario == scenario && std::regex_search(s, e.pattern)) {
        s = std::regex_replace(s, e.pattern, "*");
        e.used = true;
      }
    out.push_back(s);
  }
  for (Entry& e : entries) {
    if (e.kind != "drop-after" || e.scenario != scenario || (e.side == "reference") != reference)
      continue;
    const std::size_t length = e.run.size() - 1;
    Lines kept;
    for (std::size_t i = 0; i < out.size(); ++i) {
      kept.push_back(out[i]);
      if (!std::regex_search(out[i], e.run[0]) || i + length >= out.size()) continue;
      bool matches = true;
      for (std::size_t k = 1; k <= length && matches; ++k)
        matches = std::regex_search(out[i + k], e.run[k]);
      if (!matches) continue;
      e.used = true;
      i += length;
    }
    out = std::move(kept);
  }
  return out;
}

// Prints the two records' differences with a little context, in the manner of diff -u.
void print_difference(const Lines& a, const Lines& b) {
  const std::size_t n = a.size(), m = b.size();
  std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
  for (std::size_t i = n; i-- > 0;)
    for (std::size_t j = m; j-- > 0;)
      common[i][j] =
          a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
  struct Row {
    char mark;
    std::string text;
  };
  std::vector<Row> rows;
  std::size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && a[i] == b[j]) {
      rows.push_back({' ', a[i++]});
      ++j;
    } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
      rows.push_back({'+', b[j++]});
    } else {
      rows.push_back({'-', a[i++]});
    }
  }
  constexpr std::size_t kContext = 3;
  std::vector<bool> show(rows.size(), false);
  for (std::size_t k = 0; k < rows.size(); ++k)
    if (rows[k].mark != ' ')
      for (std::size_t c = (k > kContext ? k - kContext : 0);
           c <= std::min(rows.size() - 1, k + kContext); ++c)
        show[c] = true;
  bool gap = false;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (!show[k]) {
      gap = true;
      continue;
    }
    if (gap) std::printf("    ...\n");
    gap = false;
    std::printf("  %c %s\n", rows[k].mark, rows[k].text.c_str());
  }
}

} // namespace

int main(int argc, char** argv) {
  // --all: the scenarios named are all there are, so an unused message entry is worth a note.
  const char* program = argv[0];
  const bool all = argc > 1 && std::string(argv[1]) == "--all";
  if (all) --argc, ++argv;
  // The reference's major version; -1 when not given.
  int version = -1;
  if (argc > 2 && std::string(argv[1]) == "--reference-version") {
    const std::string text = argv[2];
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
      std::fprintf(stderr, "%s: not a major version: %s\n", program, text.c_str());
      return 2;
    }
    version = std::stoi(text);
    argc -= 2, argv += 2;
  }
  if (argc < 5) {
    std::fprintf(stderr,
                 "usage: %s [--all] [--reference-version N] ACCEPTED NATIVE_DIR REFERENCE_DIR "
                 "SCENARIO...\n",
                 program);
    return 2;
  }
  const int first = 4;
  std::vector<Entry> all_entries;
  if (!parse_entries(argv[1], &all_entries)) return 2;
  // The entries for this reference: a conditional entry needs the version to hold.
  std::vector<Entry> entries;
  for (Entry& e : all_entries) {
    const bool conditional = e.from != 0 || e.below != std::numeric_limits<int>::max();
    if (!conditional || (version >= 0 && version >= e.from && version < e.below))
      entries.push_back(std::move(e));
  }
  int differing = 0;
  for (int k = first; k < argc; ++k) {
    std::string scenario = argv[k];
    Lines native, reference;
    if (!read_lines(std::string(argv[2]) + "/" + scenario + "/record.txt", &native) ||
        !read_lines(std::string(argv[3]) + "/" + scenario + "/record.txt", &reference)) {
      std::printf("%-24s NO RECORD\n", scenario.c_str());
      ++differing;
      continue;
    }
    Lines a = apply(native, scenario, false, entries),
          b = apply(reference, scenario, true, entries);
    if (a == b) {
      std::printf("%-24s match (%zu lines)\n", scenario.c_str(), a.size());
      continue;
    }
    ++differing;
    std::printf("%-24s DIFFERS (- our layer, + reference)\n", scenario.c_str());
    print_difference(a, b);
  }
  // Entries for scenarios that were compared, and message entries when every scenario was.
  auto compared = [&](const Entry& e) {
    if (e.kind == "message") return all;
    for (int k = first; k < argc; ++k)
      if (e.scenario == argv[k]) return true;
    return false;
  };
  for (const Entry& e : entries)
    if (!e.used && compared(e))
      std::printf("note: accepted difference on line %d was not needed: %s %s%s\n", e.line,
                  e.kind.c_str(), e.subject.empty() ? "" : e.subject.c_str(),
                  e.pattern_text.c_str());
  return differing ? 1 : 0;
}
