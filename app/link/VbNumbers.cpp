/*
 * Turns Qt strings into the byte views the number parser reads, by way of Latin-1, and writes
 * numbers back as text.
 */
#include "app/link/VbNumbers.h"

#include "modelfile/CommaItems.h"
#include "modelfile/NumberText.h"

bool IsNumeric(const QString& text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    // The view only borrows the array's bytes, so the array must outlive the parse.
    return !bytes.isEmpty() && WholeNumber(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

double LeadingNumber(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return ::LeadingNumber(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString GeneralNumber(double value)
{
    return QString::number(value, 'g', 15);
}

QString GeneralNumber(float value)
{
    return QString::fromStdString(SingleToText(value));
}
