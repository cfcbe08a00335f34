/*
 * Wraps the workbook stream in a compound file through libgsf, and takes it out again. Writing
 * builds the whole file in memory before the disk is touched, so a sheet that cannot be made never
 * reaches the target path. Reading opens the bytes as a compound file, copies out its "Workbook"
 * stream and leaves the records to ReadWorkbookStream.
 */
#include "grid/xls/XlsFile.h"

#include "grid/xls/BiffReader.h"
#include "grid/xls/BiffWriter.h"
#include "platform/AtomicFile.h"

#include <QFile>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>

#include <memory>

namespace {

// Bounds the buffer allocated for a stream whose size comes from the file itself.
constexpr gsf_off_t kMaxStream = 64LL * 1024 * 1024;

// Drops one reference, so a GsfPtr must be given a reference that it owns.
struct Unref {
    void operator()(gpointer p) const
    {
        if (p != nullptr) {
            g_object_unref(p);
        }
    }
};
template <typename T>
using GsfPtr = std::unique_ptr<T, Unref>;

}  // namespace

std::string XlsFileBytes(const SheetCells& sheet, SheetError& error)
{
    const std::optional<std::string> stream = WorkbookStream(sheet);
    if (!stream) {
        error = SheetError::TooLarge;
        return {};
    }
    // Declared from the sink inwards, so that the locals are released in the reverse order:
    // stream, container, memory.
    GsfPtr<GsfOutput> memory(gsf_output_memory_new());
    GsfPtr<GsfOutfile> ole(gsf_outfile_msole_new(memory.get()));
    if (!ole) {
        error = SheetError::Unwritable;
        return {};
    }
    GsfPtr<GsfOutput> book(gsf_outfile_new_child(ole.get(), "Workbook", FALSE));
    // The stream is closed before the container, which can then write out its directory.
    const bool written = book && gsf_output_write(book.get(), stream->size(),
                                                  reinterpret_cast<const guint8*>(stream->data())) &&
                         gsf_output_close(book.get());
    // Evaluated even when the write failed. The sink is closed here only if closing the container
    // has not already done so.
    const bool closed = gsf_output_close(GSF_OUTPUT(ole.get())) &&
                        (gsf_output_is_closed(memory.get()) || gsf_output_close(memory.get()));
    if (!written || !closed) {
        error = SheetError::Unwritable;
        return {};
    }
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
    const gsf_off_t size = gsf_output_size(memory.get());
    // Copied, because the bytes belong to `memory`, which goes away on return.
    return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
}

bool ReadXlsBytes(std::string_view bytes, SheetCells& sheet, SheetError& error)
{
    // FALSE leaves the buffer with the caller; `input` only borrows it during this call.
    GsfPtr<GsfInput> input(gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()),
                                                static_cast<gsf_off_t>(bytes.size()), FALSE));
    GError* gerror = nullptr;
    GsfPtr<GsfInfile> ole(gsf_infile_msole_new(input.get(), &gerror));
    // The details are freed unused, as a null `ole` is enough to tell failure.
    if (gerror != nullptr) {
        g_error_free(gerror);
    }
    if (!ole) {
        error = SheetError::NotWorkbook;
        return false;
    }
    GsfPtr<GsfInput> book(gsf_infile_child_by_name(ole.get(), "Workbook"));
    if (!book) {
        // "Book" is the stream name of workbooks before Excel 97; its presence alone decides which
        // error is given.
        GsfPtr<GsfInput> old(gsf_infile_child_by_name(ole.get(), "Book"));
        error = old ? SheetError::OldVersion : SheetError::NotWorkbook;
        return false;
    }
    const gsf_off_t size = gsf_input_size(book.get());
    if (size < 0 || size > kMaxStream) {
        error = SheetError::TooLarge;
        return false;
    }
    std::string stream(static_cast<std::size_t>(size), '\0');
    // An empty stream skips the read and goes on to ReadWorkbookStream, which judges it.
    if (size > 0 && gsf_input_read(book.get(), static_cast<std::size_t>(size), reinterpret_cast<guint8*>(stream.data())) ==
                        nullptr) {
        error = SheetError::Broken;
        return false;
    }
    return ReadWorkbookStream(stream, sheet, error);
}

bool WriteXlsFile(const QString& path, const SheetCells& sheet, SheetError& error)
{
    const std::string bytes = XlsFileBytes(sheet, error);
    // XlsFileBytes has already set `error` in this case.
    if (bytes.empty()) {
        return false;
    }
    if (!platform::WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes)) {
        error = SheetError::Unwritable;
        return false;
    }
    return true;
}
