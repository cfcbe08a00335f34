// The comma-separated text of the monitoring windows' files: fields separated by a
// comma, texts in double quotes, numbers bare, lines ended by CR LF. The reader takes
// a comma or a line end alike as the end of a field and checks every field against
// what is left of the file.
#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

class CommaFieldReader {
public:
    // `bytes` in the code page `codePage`; they must outlive the reader.
    CommaFieldReader(std::string_view bytes, int codePage) : bytes_(bytes), codePage_(codePage) {}

    // Each answers 0, or the run-time error number: past the end (62), a number
    // field holding no number (13), a number too large for its type (6).
    [[nodiscard]] int Text(QString& text);
    [[nodiscard]] int Integer(int& value);
    [[nodiscard]] int Single(float& value);
    // Drops the rest of the current line and its line end.
    [[nodiscard]] int SkipLine();
    [[nodiscard]] bool AtEnd() const { return pos_ >= bytes_.size(); }

private:
    // The next field's raw text; false at the end of the data.
    bool Next(std::string& raw, bool& quoted);
    void EndField();
    // The next field as a number no larger than `limit` in size.
    [[nodiscard]] int Number(double& value, double limit);

    std::string_view bytes_;
    int codePage_;
    std::size_t pos_ = 0;
};

class CommaLineWriter {
public:
    explicit CommaLineWriter(int codePage) : codePage_(codePage) {}

    // A text in double quotes, as it stands.
    void Text(const QString& text);
    void Integer(int value);
    // Up to seven significant digits, a point as separator, never an exponent.
    void Single(float value);
    // Ends the line (CR LF); an empty line when nothing was written on it.
    void EndLine();

    [[nodiscard]] const std::string& Bytes() const { return bytes_; }

private:
    void Separate();

    int codePage_;
    std::string bytes_;
    bool lineStarted_ = false;
};

// A Single as the files and the full-scale boxes show it: "0", "7.5", "-812.3456".
[[nodiscard]] QString SingleText(float value);
