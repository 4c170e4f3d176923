#include "library/DuplicatasDoCentro.h"

#include "core/U_KALDO_SQL.h"
#include "edoc/U_eDoc.h"
#include "invoiced_notes/U_Faturamento_Nota_Saida.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "library/TabelaExportacoes.h"
#include "platform/db/db.h"
#include "platform/ui/Forms.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

const TExportacao* ExportacaoDuplicata(const QString& nome) {
    QString exportacao = nome.trimmed();
    static const QLatin1String edoc("EX_EDOC_");
    if (exportacao.startsWith(edoc, Qt::CaseInsensitive))
        exportacao = QStringLiteral("ex_") + exportacao.mid(edoc.size()).toLower();
    const TExportacao* e = TabelaExportacoes().Procura(exportacao);
    if (!e || !e->Ativa() || e->Familia != TFamiliaExportacao::Duplicata) return nullptr;
    return e;
}

// The invoiced-notes screen's query that matches the centre's chosen source.
TQuery* FonteCorrespondente(const TF_eDoc& centro, const TF_Nota_Faturada& tela) {
    const QString escolhida = centro.sql_impressao_duplicata;
    if (centro.Q_Impressao_Duplicata_MetodoC && escolhida == centro.Q_Impressao_Duplicata_MetodoC->SQL().Text())
        return tela.Q_Impressao_Duplicata_MetodoC;
    if (centro.Q_DuplicataSemTitulo && escolhida == centro.Q_DuplicataSemTitulo->SQL().Text())
        return tela.Q_DuplicataSemTitulo;
    if (centro.Q_Duplicata_Marchant && escolhida == centro.Q_Duplicata_Marchant->SQL().Text())
        return tela.Q_Duplicata_Marchant;
    return tela.Q_Impressao_Duplicata;
}

// Keys 0 and 1 hold the centre's key 8 for the run; key 2 their titles.
void ListasDaTela() {
    for (int chave : {0, 1}) LimpaClausulaIn(chave);
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 8 ORDER BY NUMERO"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const Variant nota = q.FieldByName(QStringLiteral("NUMERO"))->Value();
        InsereClausulaIn(0, nota);
        InsereClausulaIn(1, nota);
    }
    TitulosDasNotasNaChave2();
}

} // namespace

bool DespachaDuplicataDoCentro(const QString& nome, TF_eDoc** centro) {
    const TExportacao* e = ExportacaoDuplicata(nome);
    if (!e || !centro || !*centro) return false;
    TF_eDoc& c = **centro;

    // The screen made for the run takes the globals the layouts and its own
    // creation use; whatever held them before gets them back.
    TF_Nota_Faturada* const telaAntes = F_Nota_Faturada;
    TF_Faturamento_Nota_Saida* const notaSaidaAntes = F_Faturamento_Nota_Saida;
    struct Devolve {
        TF_Nota_Faturada* tela;
        TF_Faturamento_Nota_Saida* notaSaida;
        ~Devolve() {
            F_Nota_Faturada = tela;
            F_Faturamento_Nota_Saida = notaSaida;
            for (int chave : {0, 1, 2}) {
                try {
                    LimpaClausulaIn(chave);
                } catch (const Exception&) {
                    // The lists are the session's scratch; the next run clears them first.
                }
            }
        }
    } devolve{telaAntes, notaSaidaAntes};

    std::unique_ptr<TF_Nota_Faturada, TFormFree> tela(CreateForm<TF_Nota_Faturada>(nullptr));
    F_Nota_Faturada = tela.get();
    tela->sql_impressao_duplicata = FonteCorrespondente(c, *tela)->SQL().Text();
    ListasDaTela();
    // The load list's notes, for the layouts that read the screen's current row.
    if (c.Q_Documentos_Financeiros && c.Q_Documentos_Financeiros->Active()) {
        tela->Q_Nota_Fiscal->Close();
        tela->Q_Nota_Fiscal->ParamByName(QStringLiteral("romaneio"))
            .SetValue(c.Q_Documentos_Financeiros->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value());
        tela->Q_Nota_Fiscal->Open();
    }
    TF_Nota_Faturada* endereco = tela.get();
    TabelaExportacoes().Executa(QString::fromLatin1(e->Nome), &endereco);
    return true;
}

void InstalaDuplicatasDoCentro() {
    if (!TF_eDoc::DespachoDuplicata) TF_eDoc::DespachoDuplicata = DespachaDuplicataDoCentro;
}

} // namespace kaldo
