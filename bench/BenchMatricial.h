// What the benchmarks of the dot-matrix forms share: a private settings file
// that sends a printer port's bytes to a counting queue, the rows loaded on
// the cloned database before the library connects, the scripted UI whose
// unexpected dialogs spoil the run, timed runs with their round trips, and
// the line of the ESC/P figures.
#pragma once

#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "core/U_KALDO_SQL.h"
#include "library/U_Datamodule_Library.h"
#include "platform/db/db.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ScriptedUi.h"

#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <libpq-fe.h>
#include <vector>

namespace bench {

// Key list 0 holds `quantidade` keys, `primeira` + 1 on.
inline void Chaves(double primeira, int quantidade) {
    kaldo::LimpaClausulaIn(0);
    for (int k = 1; k <= quantidade; ++k) kaldo::InsereClausulaIn(0, primeira + k);
}

// The host's return screen on one return, as the forms' Owner.
template <class Tela>
void AbreDevolucao(Tela& tela, int id) {
    tela.Q_Devolucao->SQL().SetText(
        QStringLiteral("SELECT ID_DEVOLUCAO_CLIENTE FROM KALDO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = %1").arg(id));
    tela.Q_Devolucao->Open();
}

class BancadaMatricial {
public:
    // `porta`'s bytes are counted; `linhas` loads the rows, then `liga`
    // starts the library on a connection of its own.
    BancadaMatricial(const char* programa, const QString& porta, const std::function<void(PGconn*)>& linhas,
                     PGconn* (*liga)() = &LigaBiblioteca) {
        vcl::SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
        vcl::WriteSetting(vcl::kRDprintDestinos, porta, QStringLiteral("fila:bancada"));
        vcl::SetPrinterByteSink([this](const vcl::TPrinterTarget&, const QByteArray& b, const QString&, int) {
            bytes += b.size();
            ++trabalhos;
        });
        raw = kaldo::test::Connect();
        linhas(raw);
        conn = liga();
        AnotaFalhas(ui, programa, falhou);
    }
    ~BancadaMatricial() {
        vcl::SetPrinterByteSink({});
        kaldo::DataModule_Library->Database1->SetHandle(nullptr);
        PQfinish(conn);
        PQfinish(raw);
    }
    BancadaMatricial(const BancadaMatricial&) = delete;
    BancadaMatricial& operator=(const BancadaMatricial&) = delete;

    // One run of a form onto a new job, its set-up dialog confirmed (and with
    // `previa` its preview printed): the time and round trips into `m`; then
    // `depois` sees the job, untimed. Answers the job's pages.
    std::size_t Imprime(Medida& m, const std::function<void(vcl::TRDprint&)>& forma, bool previa = false,
                        const std::function<void(vcl::TRDprint&)>& depois = {}) {
        bytes = 0;
        trabalhos = 0;
        vcl::TRDprint rd;
        ui.ExpectModal<vcl::TRDprintSetup>([this](vcl::TRDprintSetup& s) { ui.robot.Click(s.B_OK); });
        if (previa)
            ui.ExpectModal<vcl::TRDprintPreview>([this](vcl::TRDprintPreview& p) { ui.robot.Click(p.B_Imprimir); });
        Mede(m, [&] { forma(rd); });
        if (depois) depois(rd);
        return rd.Trabalho().Paginas.size();
    }

    // "  to ESC/P: median ... ms, ... round trips (... per <cada>), ... pages, ... bytes"
    void LinhaEscp(const Medida& m, int quantos, const char* cada, std::size_t paginas) const {
        std::printf("  to ESC/P: median %.1f ms, %lld round trips (%.1f per %s), %zu pages, %lld bytes\n", m.Mediana(),
                    m.viagens, double(m.viagens) / quantos, cada, paginas, static_cast<long long>(bytes));
    }

    QTemporaryDir dir;
    PGconn* raw = nullptr;
    PGconn* conn = nullptr;
    vcl::test::ScriptedUi ui;
    bool falhou = false;
    qsizetype bytes = 0;   // of the last run
    int trabalhos = 0;     // jobs of the last run
};

} // namespace bench
