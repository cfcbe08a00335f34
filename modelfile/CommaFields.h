// The one reader and the one writer of the comma-separated item files: the reference
// tables, the monitoring, oscilloscope, analyzer and trace data files and the
// parameter list files. Items end at a comma or a line end, a text may stand in
// double quotes, numbers stand bare. The reader takes the items one after another
// across line ends, the way a sequential text read does, and reports a bad item by
// its run-time error number. Both work on the file's bytes; the code page is the
// caller's.
#pragma once

#include "modelfile/CommaLine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the last item stood in the file.
enum class CommaItemForm {
    Bare,
    Quoted,      // in double quotes, the delimiter right after the closing one
    LooseQuote,  // an opening quote without a closing one, or text after the closing one
};

class CommaFieldReader {
public:
    // `bytes` must outlive the reader.
    explicit CommaFieldReader(std::string_view bytes) : bytes_(bytes), items_(bytes) {}

    // True once every byte has been consumed.
    [[nodiscard]] bool AtEnd() const { return items_.Remaining() == 0; }

    // The next item (a view into the bytes, quotes taken off); nullopt when the data
    // has ended. Records no error.
    [[nodiscard]] std::optional<std::string_view> Next();

    // The reads of one field each: false once a read failed, the first failure's
    // run-time error number kept in Error(): 62 past the end of the data, 13 a field
    // that holds anything but a number, 6 a number too large for its type.
    bool Text(std::string_view& text);
    // The whole field as a number (blanks around it allowed, empty reads 0).
    bool Number(double& value);
    // A text already read, as a number field.
    bool NumberOf(std::string_view text, double& value);
    bool Single(float& value);
    bool Integer(std::int16_t& value);
    bool Long(std::int32_t& value);
    bool Byte(std::uint8_t& value);

    // Records `error` unless an earlier one is kept; always false.
    bool Fail(int error);
    [[nodiscard]] int Error() const { return error_; }

    [[nodiscard]] CommaItemForm Form() const { return form_; }

    // Drops the rest of the line the last item came from (its LF ends it).
    void SkipLine();

private:
    template <typename T>
    bool Whole(T& value, std::optional<T> (*convert)(double));

    std::string_view bytes_;
    CommaLineCursor items_;
    CommaItemForm form_ = CommaItemForm::Bare;
    bool lineEnded_ = true;
    int error_ = 0;
};

class CommaFieldWriter {
public:
    // A field as it stands.
    void Bare(std::string_view text);
    // A field in double quotes.
    void Quoted(std::string_view text);
    // Bare, or in double quotes when it holds a comma, so that it stays one field.
    void Field(std::string_view text);
    void Integer(long long value);
    // Ends the line (CR LF); an empty line when nothing was written on it.
    void EndLine();

    void Reserve(std::size_t bytes) { bytes_.reserve(bytes); }
    [[nodiscard]] const std::string& Bytes() const { return bytes_; }
    [[nodiscard]] std::string Take() { return std::move(bytes_); }

private:
    void Separate();

    std::string bytes_;
    bool lineStarted_ = false;
};
