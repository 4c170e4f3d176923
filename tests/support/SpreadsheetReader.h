// Reads a spreadsheet back with an independent reader (Debian's python3
// openpyxl for .xlsx, xlrd for .xls) into rows of typed cells:
// {"n": number} {"s": text} {"d": "yyyy-mm-ddThh:mm:ss"} or null.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace kaldo::test {

// Run as `python3 -c script path kind`, it prints one JSON object: "sheets" with every sheet name,
// "rows" with the first sheet only. cell() tests bool before int because Python's bool is an int,
// and True would otherwise come out under "n". A row read as [5, None, None] ends as [{"n": 5}],
// while an empty row between filled ones stays as [], so row indexes still match the sheet.
inline const char* const kSpreadsheetReaderScript = R"PY(
import json, sys, datetime
path, kind = sys.argv[1], sys.argv[2]
rows = []
def cell(v):
    if v is None or v == "":
        return None
    if isinstance(v, datetime.datetime):
        return {"d": v.strftime("%Y-%m-%dT%H:%M:%S")}
    if isinstance(v, bool):
        return {"b": v}
    if isinstance(v, (int, float)):
        return {"n": v}
    return {"s": v}
if kind == "xlsx":
    import openpyxl
    wb = openpyxl.load_workbook(path, read_only=True)
    ws = wb.worksheets[0]
    info = {"sheets": wb.sheetnames}
    for r in ws.iter_rows(values_only=True):
        rows.append([cell(v) for v in r])
else:
    import xlrd
    wb = xlrd.open_workbook(path)
    ws = wb.sheet_by_index(0)
    info = {"sheets": wb.sheet_names()}
    for i in range(ws.nrows):
        out = []
        for j in range(ws.ncols):
            t, v = ws.cell_type(i, j), ws.cell_value(i, j)
            if t == xlrd.XL_CELL_DATE:
                out.append({"d": datetime.datetime(*xlrd.xldate_as_tuple(v, wb.datemode)).strftime("%Y-%m-%dT%H:%M:%S")})
            elif t in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                out.append(None)
            elif t == xlrd.XL_CELL_NUMBER:
                out.append({"n": v})
            else:
                out.append(cell(v))
        rows.append(out)
# trailing empty cells and rows differ between the readers
for r in rows:
    while r and r[-1] is None:
        r.pop()
while rows and not rows[-1]:
    rows.pop()
info["rows"] = rows
json.dump(info, sys.stdout)
)PY";

// Test ok, not erro: output that is no JSON object leaves ok false with erro empty.
struct LidoDaPlanilha {
    bool ok = false;
    QString erro;
    QJsonArray sheets;
    QJsonArray rows;
};

// The Debian python3 that carries the readers (the one in PATH may be another).
inline QString Python3() {
    // Given a folder list, findExecutable looks only there and returns an empty string when
    // nothing is found, which leads to the PATH search.
    const QString debian = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    return debian.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("python3")) : debian;
}

inline LidoDaPlanilha LePlanilha(const QString& path) {
    LidoDaPlanilha r;
    QProcess p;
    p.start(Python3(), {QStringLiteral("-c"), QString::fromUtf8(kSpreadsheetReaderScript), path,
                        path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive) ? QStringLiteral("xlsx")
                                                                                       : QStringLiteral("xls")});
    // A large sheet gets five minutes. When Python cannot start, standard error is empty and
    // errorString() tells why; when the script fails, its traceback comes first.
    if (!p.waitForFinished(300000) || p.exitCode() != 0) {
        r.erro = QString::fromUtf8(p.readAllStandardError()) + p.errorString();
        return r;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(p.readAllStandardOutput());
    // An array or unreadable output gives an empty object below, hence empty sheets and rows.
    r.ok = doc.isObject();
    r.sheets = doc.object().value(QStringLiteral("sheets")).toArray();
    r.rows = doc.object().value(QStringLiteral("rows")).toArray();
    return r;
}

} // namespace kaldo::test
