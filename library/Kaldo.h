// The library's entry points and its main block.
#pragma once

#include "library/U_Idiomas.h"
#include "platform/sys/SysUtils.h"

#include <functional>

typedef struct pg_conn PGconn;

namespace vcl {
class TForm;
}

// An error that reaches an entry point goes to the application's handler and
// its text is left in the property "kaldoErro" of the host's QApplication, so
// the host can tell that the call failed.
extern "C" {
// Binds the library to the host's open session; only the second argument is used.
void DBSync(void* unused1, PGconn* handle, void* unused3);
// Opens the invoicing screen; a non-zero flag asks for a modal run.
void executa_faturamento(void* unused, unsigned char modal);
// Frees what the main block created, before the host unloads the library.
int LibExit();
}

namespace kaldo {

// The main block: creates the library-wide dialogs and the data module. It
// needs the host's QApplication, so it runs on the first entry into the
// library, inside that entry's guard (DBSync creates a QApplication when the
// host has none). A failure frees what it had created and propagates.
void InicializaBiblioteca();
bool BibliotecaInicializada();
// Runs first in the main block; tests make the start-up fail through it.
void SetAntesDeInicializar(std::function<void()> f);

// The guard of every entry from the host: the main block first (unless
// `inicializa` is false), then `f`; nothing unwinds into the host. A silent
// abort ends quietly; anything else is written to stderr and handed to the
// application's exception handler.
void NaFronteira(const char* entrada, const std::function<void()>& f, bool inicializa = true) noexcept;
// LibExit's work: frees what the main block created, clearing each global first.
void FinalizaBiblioteca();

// Shows the invoicing form: modeless at once, or modally after the clock
// check; a modal form is freed when this returns.
void ExibeFaturamento(vcl::TForm* form, bool modal);

// The clock check of a modal run: true when the server's and the
// workstation's times differ by more than three hours (0.125 day) either way.
bool RelogioDivergente(vcl::TDateTime servidor, vcl::TDateTime estacao);

} // namespace kaldo
