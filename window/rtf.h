#pragma once
#include <QByteArray>
class QTextDocument;
// The whole document as Rich Text Format: its text, bold and colour, a paragraph per block.
QByteArray DocumentToRtf(const QTextDocument& doc);
