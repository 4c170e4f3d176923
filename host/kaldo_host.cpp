// kaldo-host: a stand-in for the ERP host that loads the library. It connects,
// sets its session's conventions (kaldo.set_nls_parameters), leaves its
// connection parameters in KALDO.KALDO_SESSION, loads libkaldo.so, binds it
// to its session with DBSync, opens the invoicing screen and unloads.
// The exit codes are those usage() lists.
#include <libpq-fe.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/sys/AmbienteDasFerramentas.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Holds the command line as text; an empty string means the option was not given. When several run
// kinds are given, main takes the first it finds in the order imprime, edoc, tela, and opens the
// invoicing screen when none of the three is set.
struct Options {
    // Empty is a valid value: libpq then takes its settings from the PG* environment and its own
    // defaults.
    std::string conninfo;
    // Stays empty after parsing when --lib is absent; main fills it in later, because the default
    // path needs the application object.
    std::string lib;
    std::string language = "1";
    std::string company = "1";
    std::string snapshot;
    std::string textos;    // the texts of the snapshot's window
    bool modeless = false;
    bool offscreen = false;
    bool check = false;    // check the options and end
    std::string imprime;   // a print export of the stand-alone invoices
    std::string notas;     // its notes, "K,K,..."
    std::string propriedade;   // the rural property chosen on the stand-alone invoice screen
    std::string edoc;      // the centre on a kind of document: "cte:ID,ID,..."
    std::string tela;      // a screen of the host's menus: "NAME[:ARG]"
};

// Takes the stream because the same text serves two cases: --help writes it to standard output and
// ends with 0, while a refused command line writes it to standard error and ends with 2.
void usage(FILE* to) {
    std::fputs(
        "usage: kaldo-host [options]\n"
        "  --db CONNINFO        libpq connection string of the host's session\n"
        "                       (default: the PG* environment)\n"
        "  --lib PATH           the library to load (default: libkaldo.so beside this program)\n"
        "  --language N         LANGUAGE left for the library: 1 Portuguese, 2 Spanish, 3 English\n"
        "  --company N          DEFAULT COMPANY left for the library (default 1)\n"
        "  --modeless           open the invoicing screen without a modal run; ends when\n"
        "                       the library's last window closes\n"
        "  --check              check the options and end, before any display or connection:\n"
        "                       0 when they are good, 2 when not (--help prints this text)\n"
        "  --offscreen          no display: Qt's offscreen platform; a modal window that nothing\n"
        "                       answers (no --snapshot, print dialog or set-up) is closed, its\n"
        "                       caption and text reported, and the run ends with 3\n"
        "  --snapshot FILE.png  save the first window the library shows (a message box aside) to\n"
        "                       FILE.png and close it;\n"
        "                       a run that shows none saves the first page it printed, drawn\n"
        "                       from the job's page model\n"
        "  --textos FILE        with --snapshot: write the texts of that window to FILE (caption,\n"
        "                       buttons, labels, fields, tabs, grid rows; one a line)\n"
        "  --imprime EXPORT     run a print export of the stand-alone invoices instead of the\n"
        "                       invoicing screen, with the host objects of the library's host kit;\n"
        "                       the printer's set-up is confirmed as shown\n"
        "  --notas K,...        the notes of --imprime (key 0 for a stand-alone invoice form,\n"
        "                       key 3 for the service invoice), or the returns of a return\n"
        "                       form (key 0; the return screen's current row is the first)\n"
        "  --propriedade K      the rural property chosen on the stand-alone invoice screen of\n"
        "                       --imprime (its printer dialog is confirmed as shown)\n"
        "  --edoc cte:ID,...    open the electronic-document centre on these CT-e (key 15)\n"
        "  --edoc nfse:ID,...   open the electronic-document centre on these NFS-e (key 16)\n"
        "                       instead of the invoicing screen\n"
        "  --edoc nfe:ID        open the electronic-document centre on the NF-e ID (its NFe tab)\n"
        "  --edoc pdv:OP:CUPOM  the point of sale's call on a coupon (OP: enviar, resolver, consultar,\n"
        "                       descartar, status, cancelar, inutilizar, xml, reenviar, imprimir, email,\n"
        "                       sat-enviar, sat-reenviar, sat-cancelar); its memo is printed as text\n"
        "  --tela NAME[:ARG]    open a screen of the host's menus instead of the invoicing screen:\n"
        "                       titulo-receber (a new receivable title), titulo-receber:KEY (title KEY),\n"
        "                       boleto-titulo:KEY (the boleto dialog of title KEY),\n"
        "                       liberacao-preco (the price release list),\n"
        "                       layout-nota-fiscal (the pre-printed invoice layouts),\n"
        "                       pedidos (the sales-order list),\n"
        "                       liquidacao (title settlement), liquidacao:NOTE (in return mode on note NOTE),\n"
        "                       devolucao:NOTE (the merchandise return of note NOTE),\n"
        "                       fretes-ctrc (the freight bill register of the session company),\n"
        "                       instrucoes (collection instructions on many titles),\n"
        "                       motivo-devolucao (the return reasons),\n"
        "                       exportacao-produtos (the shipped-box transfer),\n"
        "                       titulos-receber (the receivable titles browse),\n"
        "                       notas-entrada (the incoming-invoice list),\n"
        "                       titulos-pagar (the payable titles browse),\n"
        "                       titulo-pagar (a new payable title), titulo-pagar:KEY (title KEY),\n"
        "                       modalidade-pagamento:KEY[:ID][:fechada] (payment ID of title KEY),\n"
        "                       devolucao-detalhe:TITLE:ORDER (the return details of receivable\n"
        "                       title TITLE and return order ORDER),\n"
        "                       banco (the bank registry),\n"
        "                       importacao-xml-v3:FILE (the XML mapping screen on the NF-e 4.00 or\n"
        "                       CT-e 3.00 in FILE, for the --company company),\n"
        "                       importacao-xml-v1:FILE (the first-version mapping screen on the\n"
        "                       NF-e 2.00 or CT-e 1.04 in FILE, for the --company company),\n"
        "                       importacao-xml-v2:FILE (the version-2 mapping screen on the\n"
        "                       NF-e 3.10 or CT-e 2.00 in FILE, for the --company company),\n"
        "                       dados-xml (the XML source dialog, for the --company company),\n"
        "                       cortes-pedido:ORDER (the cut list of order ORDER),\n"
        "                       corte-produto:ITEM (the item cut of order item ITEM)\n"
        "Each job printed to a printer or file is reported on the output:\n"
        "  Impresso em DESTINATION (N páginas)\n"
        "exit status: 0 done, 1 the library could not be reached, 2 bad arguments,\n"
        "             3 the library reported an error, or --offscreen closed a window nothing\n"
        "               answers,\n"
        "             4 the run printed nothing and showed no window (--imprime: no note of\n"
        "               --notas was printed; --snapshot: nothing to picture)\n",
        to);
}

// The screens of --tela, as the list above names them; the library checks
// their arguments.
constexpr const char* kTelas[] = {
    "titulo-receber", "boleto-titulo", "liberacao-preco", "layout-nota-fiscal", "pedidos", "liquidacao", "devolucao",
    "fretes-ctrc", "instrucoes", "motivo-devolucao", "exportacao-produtos", "titulos-receber", "notas-entrada",
    "titulos-pagar", "titulo-pagar", "modalidade-pagamento", "devolucao-detalhe", "banco", "importacao-xml-v3",
    "importacao-xml-v1", "importacao-xml-v2", "dados-xml", "cortes-pedido", "corte-produto"};

// Compares only what stands before the first colon, so "titulo-receber:12" is looked up as
// "titulo-receber". Without a colon, find gives npos and substr keeps the whole text. A new screen
// has to be added to kTelas as well as to the usage text, or parse refuses it before the library
// is asked.
bool KnownScreen(const std::string& tela) {
    const std::string nome = tela.substr(0, tela.find(':'));
    for (const char* t : kTelas)
        if (nome == t) return true;
    return false;
}

// Fills o from left to right, so an option given twice keeps its last value. It returns false
// after reporting the first bad argument, and main then prints the usage. --help does not return
// at all: it ends the process with 0, even when a bad argument follows it.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the option's value and moves i onto it, so the loop does not
        // read the value as an option. It takes that argument whatever it looks like: "--lib
        // --check" gives a library named "--check". With nothing left it returns false and leaves
        // i alone.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        bool ok = true;
        if (a == "--db") ok = value(o.conninfo);
        else if (a == "--lib") ok = value(o.lib);
        else if (a == "--language") ok = value(o.language);
        else if (a == "--company") ok = value(o.company);
        else if (a == "--snapshot") ok = value(o.snapshot);
        else if (a == "--textos") ok = value(o.textos);
        else if (a == "--imprime") ok = value(o.imprime);
        else if (a == "--notas") ok = value(o.notas);
        else if (a == "--propriedade") ok = value(o.propriedade);
        else if (a == "--edoc") ok = value(o.edoc);
        else if (a == "--tela") ok = value(o.tela);
        else if (a == "--modeless") o.modeless = true;
        else if (a == "--offscreen") o.offscreen = true;
        else if (a == "--check") o.check = true;
        else if (a == "-h" || a == "--help") { usage(stdout); std::exit(0); }
        else ok = false;
        // Reached both for an unknown option and for one whose value is missing; a still holds the
        // option itself, so the message names it in either case.
        if (!ok) {
            std::fprintf(stderr, "kaldo-host: bad argument '%s'\n", a.c_str());
            return false;
        }
    }
    // Checked after the loop, so with several --tela options only the last is judged. It also runs
    // under --check, which makes a misspelt screen name end with 2 without a display or a
    // connection.
    if (!o.tela.empty() && !KnownScreen(o.tela)) {
        std::fprintf(stderr, "kaldo-host: --tela takes a screen of the list below, not '%s'\n", o.tela.c_str());
        return false;
    }
    return true;
}

// Runs one statement with its parameters sent as text, and reports whether it succeeded; rows it
// returns are dropped. No parameter types are given, so the server infers them from the statement,
// which is why writeNotes casts its keys with ::numeric.
bool exec(PGconn* c, const char* sql, const std::vector<std::string>& params) {
    std::vector<const char*> values;
    // The pointers borrow the text of params, which must stay alive and unchanged until
    // PQexecParams returns.
    for (const auto& p : params) values.push_back(p.c_str());
    PGresult* r = PQexecParams(c, sql, static_cast<int>(values.size()), nullptr, values.data(),
                               nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    // The message from libpq already ends in a line break, so the format adds none. It belongs to
    // the result and has to be printed before PQclear.
    if (!ok) std::fprintf(stderr, "kaldo-host: %s", PQresultErrorMessage(r));
    PQclear(r);
    return ok;
}

// The connection parameters a host leaves for the library, as "*BDE*" rows.
// The password is not among them: the library reaches the server through the
// host's own session and asks for a password whenever it opens another one.
bool writeSessionRows(PGconn* c, const Options& o) {
    // The server as a libpq connection string: a socket folder holds slashes
    // that a "host:port/database" text could not carry unambiguously.
    const std::string server =
        std::string("host=") + PQhost(c) + " port=" + PQport(c) + " dbname=" + PQdb(c);
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"SERVER NAME", server},
        {"USER NAME", PQuser(c)},
        {"LANGUAGE", o.language},
        {"DEFAULT COMPANY", o.company},
    };
    // Clears what an earlier run left, so that the names are not there twice. In LIKE the
    // asterisks are plain characters and only the percent sign is a wildcard, so rows without the
    // "*BDE*" prefix stay.
    if (!exec(c, "delete from kaldo.kaldo_session where name like '*BDE*%'", {})) return false;
    int n = 0;
    // n_value numbers the rows in the order of the list, from 1: the server row gets 1, the user
    // 2, the language 3 and the company 4. The first insert that fails stops the loop.
    for (const auto& [name, value] : rows) {
        if (!exec(c, "insert into kaldo.kaldo_session (name, c_value, n_value) values ($1, $2, $3)",
                  {"*BDE*" + name, value, std::to_string(++n)}))
            return false;
    }
    return true;
}

// The texts a window shows: its caption, then its visible buttons, labels,
// fields, tabs and grid rows, one a line, in the order Qt holds them.
QString WindowTexts(QWidget* w) {
    QStringList out;
    out << QStringLiteral("janela: ") + w->windowTitle();
    // isVisibleTo asks whether the widget would show if w did, so controls on a hidden tab page
    // are left out even though they exist as children of the window.
    auto visivel = [w](QWidget* c) { return c->isVisibleTo(w); };
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!visivel(c)) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            // The ampersand marks a keyboard shortcut in Qt captions; without it "&Imprimir" is
            // written as "botao: Imprimir".
            const QString t = QString(b->text()).remove(QLatin1Char('&'));
            if (!t.isEmpty()) out << QStringLiteral("botao: ") + t;
        } else if (auto* l = qobject_cast<QLabel*>(c)) {
            if (!l->text().isEmpty()) out << QStringLiteral("rotulo: ") + QString(l->text()).remove(QLatin1Char('&'));
        } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
            // An empty field still gives its line, unlike an empty button or label, so a reader of
            // the file can see that the field is there and blank.
            out << QStringLiteral("campo: ") + e->text();
        } else if (auto* cb = qobject_cast<QComboBox*>(c)) {
            out << QStringLiteral("combo: ") + cb->currentText();
        } else if (auto* tb = qobject_cast<QTabBar*>(c)) {
            for (int i = 0; i < tb->count(); ++i)
                if (tb->isTabVisible(i)) out << QStringLiteral("aba: ") + QString(tb->tabText(i)).remove(QLatin1Char('&'));
        } else if (auto* v = qobject_cast<QAbstractItemView*>(c)) {
            QAbstractItemModel* m = v->model();
            // A view may have no model set yet; it then gives no line at all, not even the header.
            if (!m) continue;
            QStringList cab;
            for (int col = 0; col < m->columnCount(); ++col) cab << m->headerData(col, Qt::Horizontal).toString();
            out << QStringLiteral("grade: ") + cab.join(QLatin1Char('|'));
            // Writes the top-level rows the model holds at this moment, with the cells joined by a
            // bar: two columns A and B with one row give "grade: A|B" and then "linha: 1|2". A bar
            // inside a cell is not escaped.
            for (int r = 0; r < m->rowCount(); ++r) {
                QStringList linha;
                for (int col = 0; col < m->columnCount(); ++col) linha << m->index(r, col).data().toString();
                out << QStringLiteral("linha: ") + linha.join(QLatin1Char('|'));
            }
        }
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// What a message box or another window says, for the line that reports it.
QString WindowMessage(QWidget* w) {
    // A message box keeps its message in its own text property, so its labels need not be
    // searched. simplified turns line breaks into single spaces, which keeps the report on one
    // line.
    if (auto* m = qobject_cast<QMessageBox*>(w)) return m->text().simplified();
    QStringList t;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisibleTo(w) && !l->text().isEmpty()) t << l->text().simplified();
    return t.join(QStringLiteral(" / "));
}

// Clicks the first button whose caption, without its shortcut mark, is exactly the one given. True
// means that such a button was found, not that the click did anything: Qt ignores a click on a
// disabled button. The click runs its handlers at once and they may destroy the window, so nothing
// of it is touched afterwards.
bool ClickButton(QWidget* w, const QString& caption) {
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (QString(b->text()).remove(QLatin1Char('&')) == caption) {
            b->click();
            return true;
        }
    return false;
}

// The host's script for its windows: --imprime confirms the print dialog and
// the printer's set-up as a user would (and, with no snapshot to take, prints
// from the dot-matrix preview); --snapshot saves the first other window but
// a message box and closes it; under --offscreen any other modal window,
// which nobody could answer, is closed and reported, so an offscreen run
// never waits.
class HostScript : public QObject {
public:
    // main fills this by position, so the order of the fields has to match the initialiser there:
    // two neighbouring texts swapped would still compile.
    struct Settings {
        bool imprime = false;
        QString snapshot;
        QString texts;
        bool offscreen = false;
    };
    explicit HostScript(Settings s) : s_(std::move(s)) {}
    bool taken() const { return taken_; }
    bool closedUnanswered() const { return closed_; }
    // A window of the library was shown (the print dialog and set-up aside).
    bool shown() const { return shown_; }

protected:
    // Sees each event of the application while installed, and passes every one on: it watches
    // windows appear and swallows nothing. The branches go from the most specific to the general,
    // and at most one acts on a given Show. The closing of any modal window under --offscreen
    // comes last, or it would also close the dialogs the earlier branches answer.
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() != QEvent::Show || !obj->isWidgetType()) return QObject::eventFilter(obj, ev);
        auto* w = static_cast<QWidget*>(obj);
        // Child widgets receive Show events too, so only real windows count. The window named
        // TApplication is left out here just as in LibraryWindowOpen; the two tests have to agree
        // on what counts as a window of the library.
        if (!w->isWindow() || w->objectName() == QLatin1String("TApplication")) return QObject::eventFilter(obj, ev);
        // The actions below run later, from the event loop, because a dialog accepted while it is
        // still being shown has not yet entered its modal loop. By then the window may be gone:
        // the guard turns null, and a timer whose context object was destroyed does not fire.
        QPointer<QWidget> guard(w);
        // Tested by class name, so this program needs no header of Qt's print module.
        const bool printDialog = obj->inherits("QAbstractPrintDialog");
        // The set-up window and the print preview are recognised by their captions alone; changing
        // either caption in the library means changing it here too.
        const bool setup = w->windowTitle() == QStringLiteral("Configuração da Impressora");
        // Feeds the exit code: an --imprime run that printed nothing ends with 4 only when no
        // window counted here was shown.
        if (!printDialog && !setup) shown_ = true;
        if (s_.imprime && printDialog) {
            QTimer::singleShot(0, w, [guard] {
                if (auto* d = qobject_cast<QDialog*>(guard.data())) d->accept();
            });
        } else if (s_.imprime && setup) {
            QTimer::singleShot(0, w, [guard] {
                if (guard) ClickButton(guard, QStringLiteral("OK"));
            });
        } else if (s_.imprime && s_.snapshot.isEmpty() && w->windowTitle() == QStringLiteral("Rdprint Preview")) {
            QTimer::singleShot(0, w, [guard] {
                // A preview without its print button is closed, as a user would.
                if (guard && !ClickButton(guard, QStringLiteral("Imprimir"))) guard->close();
            });
        } else if (!s_.snapshot.isEmpty() && !taken_ && !printDialog && !setup && !qobject_cast<QMessageBox*>(w)) {
            // Set now and not when the picture is taken, so a second window that appears within
            // the 50 ms wait is not pictured over the first.
            taken_ = true;
            QTimer::singleShot(50, w, [this, guard] {
                if (!guard) return;
                // grab draws the widget itself and does not copy the screen, so a window partly
                // covered by another is still pictured whole.
                const QImage img = guard->grab().toImage();
                if (!img.save(s_.snapshot)) std::fprintf(stderr, "kaldo-host: cannot write %s\n", qPrintable(s_.snapshot));
                else std::fprintf(stderr, "kaldo-host: snapshot of \"%s\" in %s\n", qPrintable(guard->windowTitle()),
                                  qPrintable(s_.snapshot));
                // The texts are read before the window is closed, while its controls still hold
                // what the picture shows.
                if (!s_.texts.isEmpty()) {
                    QFile f(s_.texts);
                    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(WindowTexts(guard).toUtf8()) < 0)
                        std::fprintf(stderr, "kaldo-host: cannot write %s\n", qPrintable(s_.texts));
                }
                closeSnapshot(guard, 0);
            });
        } else if (snapshotWindow_ && snapshotWindow_->isVisible() && qobject_cast<QMessageBox*>(w)) {
            // Leaving the pictured window asks whether to keep what it holds:
            // the run only looked, so it leaves without saving.
            QTimer::singleShot(0, w, [this, guard] {
                // A box with a "Não" button is answered and leaves no trace in the exit code. One
                // without it goes through closeUnanswered, which makes the run end with 3 even
                // when --offscreen was not given.
                auto* box = qobject_cast<QMessageBox*>(guard.data());
                if (box && !ClickButton(box, QStringLiteral("Não"))) closeUnanswered(guard, 0);
            });
        } else if (s_.offscreen && w->isModal()) {
            QTimer::singleShot(0, w, [this, guard] { closeUnanswered(guard, 0); });
        }
        return QObject::eventFilter(obj, ev);
    }

private:
    // Closes the pictured window and looks again every 100 ms. Attempts 0, 1 and 2 ask it to
    // close; if it is still visible at attempt 3, the process ends with 3. A window that was
    // destroyed or hidden counts as closed.
    void closeSnapshot(QPointer<QWidget> w, int attempt) {
        if (!w || !w->isVisible()) return;
        if (attempt >= 3) {
            std::fprintf(stderr, "kaldo-host: the window \"%s\" does not close; ending\n", qPrintable(w->windowTitle()));
            // _Exit skips the destructors and the exit handlers and need not flush the streams, so
            // what was written so far is flushed first.
            std::fflush(nullptr);
            std::_Exit(3);
        }
        // What shows while the pictured window is still up is its leaving question.
        snapshotWindow_ = w;
        // reject ends a dialog's modal loop with the cancelled result. The call may itself open a
        // question and wait for its answer, so snapshotWindow_ has to be set before it and the
        // next attempt is scheduled only once it returns.
        if (auto* d = qobject_cast<QDialog*>(w.data())) d->reject();
        else w->close();
        QTimer::singleShot(100, qApp, [this, w, attempt] { closeSnapshot(w, attempt + 1); });
    }

    // Works like closeSnapshot, with the same three tries, but marks the run as failed: closed_
    // makes main return 3 even when the window then closes normally. The report is written on
    // attempt 0 only, so one window gives one line however many tries it takes.
    void closeUnanswered(QPointer<QWidget> w, int attempt) {
        if (!w || !w->isVisible()) return;
        if (attempt == 0) {
            closed_ = true;
            std::fprintf(stderr, "kaldo-host: closed the window \"%s\" that nothing answers offscreen: %s\n",
                         qPrintable(w->windowTitle()), qPrintable(WindowMessage(w)));
        }
        if (attempt >= 3) {
            // A window that refuses to close would hold the run forever.
            std::fprintf(stderr, "kaldo-host: the window \"%s\" does not close; ending\n", qPrintable(w->windowTitle()));
            std::fflush(nullptr);
            std::_Exit(3);
        }
        if (auto* d = qobject_cast<QDialog*>(w.data())) d->reject();
        else w->close();
        // The timer hangs on the application object and not on the window, so it fires even if the
        // window dies meanwhile; the null guard then ends the series.
        QTimer::singleShot(100, qApp, [this, w, attempt] { closeUnanswered(w, attempt + 1); });
    }

    Settings s_;
    bool taken_ = false;
    // Set once closing begins, not when the picture is taken. It turns null by itself when the
    // window is destroyed, and message boxes shown after that are no longer taken for its leaving
    // question.
    QPointer<QWidget> snapshotWindow_;
    bool closed_ = false;
    bool shown_ = false;
};

// The notes of --imprime under the key its export reads (0 for the
// stand-alone invoice forms, 3 for the service invoice), or the documents of --edoc under their kind's key.
bool writeNotes(PGconn* c, const std::string& notas, const std::string& chave = "3") {
    // Rows of the same key left by an earlier run would be read together with the new ones, so
    // they go first. Rows under other keys are not touched.
    if (!exec(c, "delete from kaldo.clausula_in where chave = $1::numeric", {chave})) return false;
    size_t start = 0;
    // The test is <= and not <, so that an empty piece is met and refused. For "12,34" the pieces
    // are "12" and "34", and the missing second comma ends the loop. For "12," start becomes 3,
    // equal to the size, and the empty piece is an error; an empty list fails the same way on the
    // first pass.
    while (start <= notas.size()) {
        const size_t comma = notas.find(',', start);
        const std::string key = notas.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Only plain digits pass, so signs, spaces and decimal points are refused before the
        // server has to convert them. Keys ahead of a bad one have already been inserted when this
        // returns false.
        if (key.empty() || key.find_first_not_of("0123456789") != std::string::npos) {
            std::fprintf(stderr, "kaldo-host: bad note key '%s' in --notas\n", key.c_str());
            return false;
        }
        if (!exec(c, "insert into kaldo.clausula_in (chave, numero) values ($1::numeric, $2::numeric)", {chave, key}))
            return false;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return true;
}

// Hidden windows do not count, since a form may be closed on screen and still exist. It is asked
// before the modeless loop starts and after each window that closes.
bool LibraryWindowOpen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow() && w->isVisible() && w->objectName() != QLatin1String("TApplication")) return true;
    return false;
}

// A modeless run ends when the library's last window is closed or hidden
// (a form closed with caHide stays alive but is no longer on screen).
class LastWindowWatcher : public QObject {
protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if ((ev->type() == QEvent::Hide || ev->type() == QEvent::Close) && obj->isWidgetType() &&
            static_cast<QWidget*>(obj)->isWindow())
            QTimer::singleShot(0, qApp, [] {
                // Looked at from the event loop and not inside the event: when Close arrives the
                // window is still visible, and the code closing it may be about to show another.
                if (!LibraryWindowOpen()) QCoreApplication::quit();
            });
        return QObject::eventFilter(obj, ev);
    }
};

// Qt aborts the process when it finds no display, so this is asked before the application object
// exists. QT_QPA_PLATFORM counts as a choice as soon as it is defined, even if empty, whereas an
// empty DISPLAY or WAYLAND_DISPLAY counts as missing.
bool DisplayMissing(const Options& o) {
    if (o.offscreen || std::getenv("QT_QPA_PLATFORM")) return false;
    auto set = [](const char* v) { const char* s = std::getenv(v); return s && *s; };
    return !set("DISPLAY") && !set("WAYLAND_DISPLAY");
}

// Qt wants a private runtime folder and warns when none is given.
QString MakeRuntimeDir() {
    // An empty result tells the guard that there is nothing to delete, so a folder the caller
    // already had is not removed at the end.
    if (const char* v = std::getenv("XDG_RUNTIME_DIR"); v && *v) return {};
    char tmpl[] = "/tmp/kaldo-runtime-XXXXXX";
    // mkdtemp replaces the six X's in place and creates the folder for this user only, the access
    // a runtime folder must have. On failure the variable stays unset and the run goes on.
    if (!mkdtemp(tmpl)) return {};
    setenv("XDG_RUNTIME_DIR", tmpl, 1);
    return QString::fromLocal8Bit(tmpl);
}

// Removes the folder with all its contents when it goes out of scope; an empty name does nothing.
// A copy would delete the folder when the copy dies, so each guard must stay the single owner of
// its folder.
struct RuntimeDirGuard {
    QString dir;
    ~RuntimeDirGuard() {
        if (!dir.isEmpty()) QDir(dir).removeRecursively();
    }
};

// Qt's offscreen screen is 800x800, which cuts a maximised screen in a
// snapshot; the host gives it an office monitor's size instead.
QString MakeOffscreenScreen() {
    // Set first in its plain form, so that if the folder or the file cannot be made the run still
    // goes offscreen, with Qt's default screen size. It replaces any platform the caller had
    // chosen.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char tmpl[] = "/tmp/kaldo-offscreen-XXXXXX";
    if (!mkdtemp(tmpl)) return {};
    const QString dir = QString::fromLocal8Bit(tmpl);
    QFile f(dir + QStringLiteral("/screen.json"));
    // The folder exists by now, so its name is returned even without the file, and the guard can
    // delete it.
    if (!f.open(QIODevice::WriteOnly)) return dir;
    f.write(R"({"screens": [{"name": "kaldo", "x": 0, "y": 0, "width": 1366, "height": 768, "dpi": 96, "dpr": 1}]})");
    // Closed before its name is handed to Qt, so that the whole description is on disk when the
    // platform plugin reads it.
    f.close();
    const QByteArray platform = "offscreen:configfile=" + QFile::encodeName(f.fileName());
    setenv("QT_QPA_PLATFORM", platform.constData(), 1);
    return dir;
}

} // namespace

// Goes through parse, the environment, the application object, the connection, the session rows
// and the library, in that order, since each step relies on the ones before. After the run the
// library is left with LibExit, then closed, and only then is the connection it was given
// finished; the error paths after loading keep the same order.
int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        usage(stderr);
        return 2;
    }
    if (o.check) return 0;
    if (DisplayMissing(o)) {
        std::fputs("kaldo-host: no display (DISPLAY and WAYLAND_DISPLAY are not set): use --offscreen, "
                   "or start under a virtual display (xvfb-run)\n", stderr);
        return 1;
    }
    // Both guards are made before the application object, for two reasons: Qt reads these
    // variables while it starts, and locals are destroyed in reverse order, so the folders go only
    // after Qt has ended.
    RuntimeDirGuard screen{o.offscreen ? MakeOffscreenScreen() : QString()};
    RuntimeDirGuard runtime{MakeRuntimeDir()};
    kaldo::SilenciaAvisosDaPlataforma();
    QApplication app(argc, argv);  // the host owns the application object

    // applicationFilePath needs the application object, so the default cannot be worked out while
    // the options are parsed.
    if (o.lib.empty())
        o.lib = (QFileInfo(QCoreApplication::applicationFilePath()).absolutePath() + "/libkaldo.so").toStdString();

    PGconn* conn = PQconnectdb(o.conninfo.c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "kaldo-host: cannot connect: %s", PQerrorMessage(conn));
        // libpq hands out a connection object even when connecting fails, so it has to be released
        // here as well.
        PQfinish(conn);
        return 1;
    }
    // The real host set its session's conventions right after connecting; the
    // library must work on such a session, so ours does the same.
    if (!exec(conn, "select kaldo.set_nls_parameters()", {}) || !writeSessionRows(conn, o)) {
        PQfinish(conn);
        return 1;
    }

    // Kept mapped after dlclose: the Qt modules the library brings (network
    // among them) leave connections on the application object, which the
    // host destroys last; unmapping them first crashed the host at exit.
    void* lib = dlopen(o.lib.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    // RTLD_NOW resolves every function the library needs at once, so an unresolved symbol is
    // reported here and not in the middle of a run.
    if (!lib) {
        std::fprintf(stderr, "kaldo-host: cannot load %s: %s\n", o.lib.c_str(), dlerror());
        PQfinish(conn);
        return 1;
    }
    using DBSyncFn = void (*)(void*, PGconn*, void*);
    using ExecutaFn = void (*)(void*, unsigned char);
    using LibExitFn = int (*)();
    // dlsym gives a bare address, so the compiler cannot check these types: a signature changed in
    // the library has to be changed here by hand. These three are required by every run, while the
    // kaldo_kit_ functions are looked up where they are used.
    auto dbsync = reinterpret_cast<DBSyncFn>(dlsym(lib, "DBSync"));
    auto executa = reinterpret_cast<ExecutaFn>(dlsym(lib, "executa_faturamento"));
    auto libexit = reinterpret_cast<LibExitFn>(dlsym(lib, "LibExit"));
    if (!dbsync || !executa || !libexit) {
        std::fprintf(stderr, "kaldo-host: %s lacks an entry point\n", o.lib.c_str());
        dlclose(lib);
        PQfinish(conn);
        return 1;
    }

    HostScript script({!o.imprime.empty(), QString::fromStdString(o.snapshot), QString::fromStdString(o.textos),
                       o.offscreen});
    // Installed before the library is bound to the session, so a window shown during DBSync is
    // already handled and an offscreen run does not wait on it.
    app.installEventFilter(&script);

    dbsync(nullptr, conn, nullptr);
    // The jobs the run delivers to a printer or file, reported at the end.
    using RegistraFn = void (*)();
    using ImpressosFn = int (*)(void (*)(const char*, int, void*), void*);
    using ImagemFn = int (*)(int, const char*);
    auto registra = reinterpret_cast<RegistraFn>(dlsym(lib, "kaldo_kit_impressos_registra"));
    auto impressos = reinterpret_cast<ImpressosFn>(dlsym(lib, "kaldo_kit_impressos"));
    auto imagem = reinterpret_cast<ImagemFn>(dlsym(lib, "kaldo_kit_impresso_imagem"));
    if (registra) registra();
    if (!o.imprime.empty()) {
        using KitFn = void* (*)();
        using ImprimeFn = void (*)(void*, void*);
        auto tela = reinterpret_cast<KitFn>(dlsym(lib, "kaldo_kit_tela_nota_avulsa"));
        auto rdprint = reinterpret_cast<KitFn>(dlsym(lib, "kaldo_kit_rdprint"));
        // EXPORT is itself the name of the exported function, so a misspelt one is found out here,
        // before any note is written to the database.
        auto imprime = reinterpret_cast<ImprimeFn>(dlsym(lib, o.imprime.c_str()));
        if (!tela || !rdprint || !imprime) {
            std::fprintf(stderr, "kaldo-host: %s lacks %s or the host kit\n", o.lib.c_str(), o.imprime.c_str());
            libexit();
            dlclose(lib);
            PQfinish(conn);
            return 1;
        }
        // The list the export reads: the host kit answers from the export table.
        using ListaFn = int (*)(const char*);
        auto lista = reinterpret_cast<ListaFn>(dlsym(lib, "kaldo_kit_lista_notas"));
        // Key 3 is used both when the library has no such function and when the function answers
        // with a negative number; 0 is a real key and is kept.
        const int chave = lista ? lista(o.imprime.c_str()) : 3;
        if (o.notas.empty() || !writeNotes(conn, o.notas, std::to_string(chave < 0 ? 3 : chave))) {
            std::fputs("kaldo-host: --imprime needs --notas K,...\n", stderr);
            libexit();
            dlclose(lib);
            PQfinish(conn);
            return 2;
        }
        // A return export's Owner is the return screen, on the first return.
        using TelaDevolucaoFn = void* (*)(const char*, const char*);
        auto telaDevolucao = reinterpret_cast<TelaDevolucaoFn>(dlsym(lib, "kaldo_kit_tela_devolucao"));
        const std::string primeira = o.notas.substr(0, o.notas.find(','));
        // For "12,34" the return screen is asked for on note 12. A null answer, or a library
        // without this function, leads to the stand-alone invoice screen instead.
        void* objetoTela = telaDevolucao ? telaDevolucao(o.imprime.c_str(), primeira.c_str()) : nullptr;
        if (!objetoTela) objetoTela = tela();
        void* objetoRd = rdprint();
        if (objetoTela && !o.propriedade.empty()) {
            using PropriedadeFn = int (*)(const char*);
            auto propriedade = reinterpret_cast<PropriedadeFn>(dlsym(lib, "kaldo_kit_propriedade_rural"));
            if (!propriedade || propriedade(o.propriedade.c_str()) != 0) {
                std::fputs("kaldo-host: --propriedade takes the key of a rural property\n", stderr);
                app.removeEventFilter(&script);
                libexit();
                dlclose(lib);
                PQfinish(conn);
                return 2;
            }
        }
        // Without both objects the export is not called; the run still goes on to the common
        // ending, where having no job can give exit code 4.
        if (objetoTela && objetoRd) imprime(objetoTela, objetoRd);
    } else if (!o.edoc.empty()) {
        using EdocFn = int (*)(const char*);
        auto edoc = reinterpret_cast<EdocFn>(dlsym(lib, "kaldo_kit_edoc"));
        // rfind with position 0 can only match at the very start, so this is a prefix test.
        // Because the colon belongs to each prefix, "nfe:" does not match a text that starts with
        // "nfse:".
        const bool cte = o.edoc.rfind("cte:", 0) == 0;
        const bool nfse = o.edoc.rfind("nfse:", 0) == 0;
        const bool pdv = o.edoc.rfind("pdv:", 0) == 0;
        const bool nfe = o.edoc.rfind("nfe:", 0) == 0;
        if (edoc && pdv) {
            // A bad operation or coupon, or an error the library reported.
            if (edoc(o.edoc.c_str()) != 0) std::fputs("kaldo-host: --edoc pdv:OPERACAO:CUPOM did not run\n", stderr);
        } else if (edoc && nfe) {
            if (edoc(o.edoc.c_str()) != 0) std::fputs("kaldo-host: --edoc nfe:ID did not run\n", stderr);
        } else if (!edoc || !(cte || nfse) ||
            !(cte ? writeNotes(conn, o.edoc.substr(4), "15") : writeNotes(conn, o.edoc.substr(5), "16"))) {
            std::fputs(edoc ? "kaldo-host: --edoc needs cte:ID,... or nfse:ID,...\n" : "kaldo-host: the library lacks kaldo_kit_edoc\n",
                       stderr);
            libexit();
            dlclose(lib);
            PQfinish(conn);
            return edoc ? 2 : 1;
        } else {
            // Only the kind is passed: the documents were just written to clausula_in, under key
            // 15 for CT-e and 16 for NFS-e. The pdv and nfe forms write no such rows and pass
            // their whole text instead.
            edoc(cte ? "cte" : "nfse");
        }
    } else if (!o.tela.empty()) {
        using TelaFn = int (*)(const char*, const char*);
        auto tela = reinterpret_cast<TelaFn>(dlsym(lib, "kaldo_kit_tela"));
        // Splits at the first colon only, so the argument may hold more of them:
        // "modalidade-pagamento:12:3:fechada" gives the name "modalidade-pagamento" and the
        // argument "12:3:fechada".
        const size_t dois = o.tela.find(':');
        const std::string nome = o.tela.substr(0, dois);
        const std::string arg = dois == std::string::npos ? std::string() : o.tela.substr(dois + 1);
        // The library knows its screens: 2 is a name or argument it does not take.
        const int feito = tela ? tela(nome.c_str(), arg.c_str()) : 1;
        // Only 2, or a library without the function, ends the run here. Any other answer goes on
        // to the common ending, which takes the exit code from the reported error, the closed
        // windows and the jobs.
        if (feito == 2 || !tela) {
            std::fputs(tela ? "kaldo-host: --tela takes a screen of the list below\n" : "kaldo-host: the library lacks kaldo_kit_tela\n",
                       stderr);
            if (tela) usage(stderr);
            libexit();
            dlclose(lib);
            PQfinish(conn);
            return tela ? 2 : 1;
        }
    } else {
        executa(nullptr, o.modeless ? 0 : 1);
    }
    // Asked before the loop is entered: the watcher quits on a Hide or Close event, so with no
    // window open there would be none to come and exec would not return.
    if (o.modeless && LibraryWindowOpen()) {
        LastWindowWatcher watcher;
        app.installEventFilter(&watcher);
        app.exec();
        app.removeEventFilter(&watcher);
    }
    // Kept in a variable before the library is left; the value is invalid when the property was
    // never set, which is how a run without an error is told apart.
    const QVariant error = app.property("kaldoErro");
    // Where each job went, on the output a script reads.
    const int jobs = impressos ? impressos(
                                     [](const char* destino, int paginas, void*) {
                                         std::printf("Impresso em %s (%d %s)\n", destino, paginas,
                                                     paginas == 1 ? "página" : "páginas");
                                     },
                                     nullptr)
                               : 0;
    // Standard output is buffered when a script reads it through a pipe; flushing here sends the
    // job lines out before the library is unloaded.
    std::fflush(stdout);
    bool pictured = script.taken();
    // The printed page is only a fallback: a window already pictured keeps the file. It has to be
    // drawn before LibExit, while the library still holds its jobs; index 0 asks for the first of
    // them.
    if (!o.snapshot.empty() && !pictured && jobs > 0 && imagem) {
        const int r = imagem(0, o.snapshot.c_str());
        if (r == 0) {
            pictured = true;
            std::fprintf(stderr, "kaldo-host: snapshot of the first page printed in %s\n", o.snapshot.c_str());
        } else {
            std::fprintf(stderr, "kaldo-host: cannot write %s\n", o.snapshot.c_str());
        }
    }
    // The script is still installed during this call, so a modal window shown while the library
    // ends is closed too in an offscreen run, and still counts in the exit code below.
    libexit();

    app.removeEventFilter(&script);
    dlclose(lib);
    PQfinish(conn);
    // Tested before the two cases of 4, so a run that failed and therefore printed nothing is
    // reported as an error and not as an empty run.
    if (error.isValid() || script.closedUnanswered()) {
        if (error.isValid())
            std::fprintf(stderr, "kaldo-host: the library reported an error: %s\n", qPrintable(error.toString()));
        return 3;
    }
    // A run that printed nothing but did show a window, such as a message that explains why, does
    // not count as empty.
    if (!o.imprime.empty() && jobs == 0 && !script.taken() && !script.shown()) {
        std::fprintf(stderr, "kaldo-host: %s printed nothing (no note of --notas %s it prints)\n", o.imprime.c_str(),
                     o.notas.c_str());
        return 4;
    }
    if (!o.snapshot.empty() && !pictured) {
        std::fprintf(stderr, "kaldo-host: the library showed no window and printed nothing to snapshot\n");
        return 4;
    }
    return 0;
}
