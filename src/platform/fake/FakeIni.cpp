#include "platform/fake/FakeIni.h"

#include <vector>

namespace tv::fake {

namespace {

constexpr std::size_t kMaxValueBytes = 1023;
constexpr std::string_view kNewLine = "\r\n";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

enum class Kind { Other, Section, Key };

struct Line {
    std::size_t begin = 0;       // first byte of the line
    std::size_t contentEnd = 0;  // end of the text, before CR LF or LF
    std::size_t end = 0;         // after the line ending
    Kind kind = Kind::Other;
    std::string_view name;       // section or key name, trimmed
    std::size_t valueBegin = 0;  // first byte after '=' of a key line
};

Line Classify(std::string_view file, std::size_t begin, std::size_t contentEnd, std::size_t end) {
    Line line;
    line.begin = begin;
    line.contentEnd = contentEnd;
    line.end = end;
    const std::string_view text = file.substr(begin, contentEnd - begin);
    const std::string_view trimmed = Trim(text);
    if (!trimmed.empty() && trimmed.front() == '[') {
        // A line opening with a bracket but never closing it is no header.
        if (const std::size_t close = trimmed.find(']'); close != std::string_view::npos) {
            line.kind = Kind::Section;
            line.name = Trim(trimmed.substr(1, close - 1));
        }
        return line;
    }
    if (!trimmed.empty() && trimmed.front() == ';') return line;
    if (const std::size_t eq = text.find('='); eq != std::string_view::npos) {
        line.kind = Kind::Key;
        line.name = Trim(text.substr(0, eq));
        line.valueBegin = begin + eq + 1;
    }
    return line;
}

// Lines end with LF, optionally preceded by CR; the last one may have no ending.
std::vector<Line> Lines(std::string_view file) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    while (begin < file.size()) {
        const std::size_t lf = file.find('\n', begin);
        const std::size_t end = lf == std::string_view::npos ? file.size() : lf + 1;
        std::size_t contentEnd = lf == std::string_view::npos ? file.size() : lf;
        if (contentEnd > begin && file[contentEnd - 1] == '\r') --contentEnd;
        lines.push_back(Classify(file, begin, contentEnd, end));
        begin = end;
    }
    return lines;
}

std::string Cut(std::string_view value) { return std::string(value.substr(0, kMaxValueBytes)); }

// A last line without its ending gets one before anything follows it; a lone
// CR there is taken as the start of that ending.
void EndLastLine(std::string& out) {
    if (out.back() == '\r') out += '\n';
    else if (out.back() != '\n') out += kNewLine;
}

}  // namespace

std::string IniRead(std::string_view file, std::string_view section, std::string_view key,
                    std::string_view defaultValue) {
    bool inSection = false;
    for (const Line& line : Lines(file)) {
        if (line.kind == Kind::Section) inSection = SameName(line.name, section);
        else if (inSection && line.kind == Kind::Key && SameName(line.name, key))
            return Cut(file.substr(line.valueBegin, line.contentEnd - line.valueBegin));
    }
    return Cut(defaultValue);
}

// Written as key=value with no blanks, the way the system writes it.
std::string IniWrite(std::string_view file, std::string_view section, std::string_view key,
                     std::string_view value) {
    const std::string keyLine = std::string(key) + "=" + std::string(value);
    const std::vector<Line> lines = Lines(file);

    bool inSection = false, inFirstSection = false, sawSection = false;
    std::size_t insertAfter = 0;  // the first matching section's last key line, or its header
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.kind == Kind::Section) {
            inSection = SameName(line.name, section);
            inFirstSection = inSection && !sawSection;
            if (inFirstSection) {
                sawSection = true;
                insertAfter = i;
            }
            continue;
        }
        if (!inSection || line.kind != Kind::Key) continue;
        if (SameName(line.name, key)) {
            std::string out(file.substr(0, line.begin));
            out += keyLine;
            out += file.substr(line.contentEnd);
            return out;
        }
        if (inFirstSection) insertAfter = i;
    }

    std::string out;
    out.reserve(file.size() + keyLine.size() + section.size() + 8);
    std::size_t at = file.size();
    if (sawSection) {
        at = lines[insertAfter].end;
        out.assign(file.substr(0, at));
        EndLastLine(out);
        out += keyLine;
    } else {
        out.assign(file);
        if (!out.empty()) EndLastLine(out);
        out += "[" + std::string(section) + "]";
        out += kNewLine;
        out += keyLine;
    }
    out += kNewLine;
    out += file.substr(at);
    return out;
}

}  // namespace tv::fake
