// The invoice command and run on company 24's demo rows (database/demo/empresa_24_execucao_faturamento.sql),
// put back before each test, with fakes for the boleto generation, the
// webhook and the taxpayer-status dialog.
#pragma once

#include "invoicing/screen/IGeracaoBoleto.h"
#include "invoicing/screen/U_Faturamento_Servicos.h"
#include "tests/invoicing/FaturamentoFixture.h"

#include <QStringList>
#include <QTemporaryDir>

namespace kaldo::test {

// The first column of the first row as another session sees it (what is committed).
QString OutraSessao(const QString& sql);

struct BoletoFalso : IGeracaoBoleto {
    // What each call saw: the lists 7 and 9 and the flags.
    static inline int chamadas = 0;
    static inline QString lista7, lista9;
    static inline bool somenteLinha = false;
    bool GerenciarGeracaoBoletoVisualizar(bool Enviar, bool SomenteLinhaDigitavel) override;
};

struct WebhookFalso : IReclassificacao {
    static inline QString resposta = QStringLiteral("OK");
    static inline QStringList chamadas;
    QString Post_Reclassificacao(const QString& id, const QString& operacao, const QString& tipo,
                                 const QString& json) override {
        chamadas << id + QLatin1Char('|') + operacao + QLatin1Char('|') + tipo + QLatin1Char('|') + json;
        return resposta;
    }
};

struct SefazFalsa : IConsultaClienteSefazFaturamento {
    static inline bool bloqueia = false, libera = true;
    static inline double naoConsultados = 0;
    static inline int consultas = 0;
    void gerenciaConsultaClienteSefaz(double) override {
        ++consultas;
        bloqueado = bloqueia;
        sMsg = bloqueia ? QStringLiteral("24001") : QString();
        qtdeNaoConsultado = naoConsultados;
    }
    bool validarPedidosSemConsulta() override { return libera; }
};

class Faturar : public Faturamento {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;
    // Company 24's demo rows and the fakes as at the start of a test.
    void Reinicia();

    // The screen on company 24, every class of the day listed.
    void AbreEmpresa24();
    // Ticks exactly these load lists.
    void Marca(std::initializer_list<int> romaneios);
    // The error window the application shows for an exception of that text.
    void EsperaErro(const QString& mensagem);
    // The column's values of the rows `onde` are put back after the test.
    void Guarda(const QString& tabela, const QString& coluna, const QString& onde);
    // Runs SQL now and, after the test, `desfaz`.
    void Muda(const QString& sql, const QString& desfaz);

    static QString Papel() { return QStringLiteral("liberador_demo"); }
    static QString Senha() { return QStringLiteral("Libera.Peso-24"); }
    static QString PapelSemDireito() { return QStringLiteral("conferente_demo"); }

    QTemporaryDir dir;
};

} // namespace kaldo::test
