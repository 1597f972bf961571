// The line break of the dialogue box: the lines of a talk are joined by CR LF.
#pragma once

#include <QString>

inline const QString crlf = QStringLiteral("\r\n");
