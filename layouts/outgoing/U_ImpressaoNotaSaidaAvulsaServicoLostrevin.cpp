/*
 * Prints every invoice in the host screen's Q_NotaSaida as one continuous-form job, drawing on its
 * Q_Itens and Q_Tributacao for the rows and the tax figures. The variable linha drives the page:
 * the item loop advances it, and the shared header lambda opens a page and resets it once it
 * reaches 46. Remarks and totals then go to fixed lines near the foot, and the note's electronic
 * record is updated before the next note starts. The caller owns the printer object and the three
 * queries.
 */
#include "layouts/outgoing/U_ImpressaoNotaSaidaAvulsaServicoLostrevin.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

QString Txt(TDataSet* ds, const char* c) { return ds->FieldByName(QString::fromLatin1(c))->AsString(); }
double Num(TDataSet* ds, const char* c) { return ds->FieldByName(QString::fromLatin1(c))->AsFloat(); }
QString Moeda(double v) { return FormatFloat(QStringLiteral("###,###,##0.00"), v); }

// Looks the query up by component name on the host. A missing component and one of another type
// both give a null cast, so both end in the same exception.
TQuery* DatasetDoHospedeiro(TComponent* owner, const char* nome) {
    auto* q = dynamic_cast<TQuery*>(owner->FindComponent(QString::fromLatin1(nome)));
    if (!q) throw Exception(QStringLiteral("A tela da nota avulsa não tem a consulta %1").arg(QString::fromLatin1(nome)));
    return q;
}

// The printed job, dropped when an error leaves it open.
struct TTrabalho {
    TRDprint& rd;
    ~TTrabalho() {
        if (rd.Aberto()) rd.Descarta();
    }
};

} // namespace

void ImpressaoNotaSaidaAvulsaServicoLostrevin(TComponent* Owner, TRDprint* RD) {
    if (!Owner || !RD) throw Exception(QStringLiteral("Tela da nota avulsa ou impressora não informada"));
    TQuery* nota = DatasetDoHospedeiro(Owner, "Q_NotaSaida");
    TQuery* itens = DatasetDoHospedeiro(Owner, "Q_Itens");
    TQuery* tributacao = DatasetDoHospedeiro(Owner, "Q_Tributacao");
    TRDprint& rd = *RD;
    rd.SetTamanhoQteLinhas(64);
    rd.SetTamanhoQteColunas(165);
    rd.SetTamanhoQteLPP(Oito);
    rd.SetFonteTamanhoPadrao(S20cpp);
    rd.SetUsaGerenciadorImpr(true);
    rd.Abrir();
    // The guard is created right after Abrir, so an exception from Setup, a query or a print call
    // discards the open job while the stack unwinds.
    TTrabalho trabalho{rd};
    rd.Setup();

    int linha = 0;
    bool cabecalho = false;
    // Does nothing while linha is below 46, so callers can invoke it after every advance. The flag
    // cabecalho is false for a note's first header, because that page is already open, and true
    // afterwards, when an overflow needs a new one.
    auto imprimeCabecalho = [&] {
        if (linha < 46) return;
        if (!nota->Eof() && cabecalho) rd.Novapagina();
        rd.Imp(13, 2, AlinhaEsquerda(Txt(nota, "DESCRICAO_NATUREZA_OPERACAO"), 30));
        rd.Imp(13, 42, Txt(nota, "CODIGO_NATUREZA_OPERACAO"));
        TField* emissao = nota->FieldByName(QStringLiteral("DATA_EMISSAO"));
        if (!emissao->IsNull()) rd.Imp(13, 60, FormatDateTime(QStringLiteral("dd/mm/yyyy"), emissao->AsDateTime()));
        rd.ImpF(13, 140, Txt(nota, "NOTA_SAIDA"), comp17);
        rd.Imp(16, 13, Txt(nota, "NOME_CLIENTE"));
        rd.Imp(17, 13, Txt(nota, "ENDERECO_CLIENTE"));
        rd.Imp(17, 100, Txt(nota, "CIDADE_CLIENTE"));
        rd.Imp(17, 150, Txt(nota, "UF_CLIENTE"));
        const QString doc = Txt(nota, "CNPJ_CLIENTE");
        // The slices expect bare digits: for type J, 12345678000199 becomes 12.345.678/0001-99.
        // Other types use the eleven-digit grouping 123.456.789-00.
        rd.Imp(18, 13, Txt(nota, "tipo_pessoa") == QLatin1String("J")
                           ? doc.mid(0, 2) + u'.' + doc.mid(2, 3) + u'.' + doc.mid(5, 3) + u'/' + doc.mid(8, 4) + u'-' +
                                 doc.mid(12, 2)
                           : doc.mid(0, 3) + u'.' + doc.mid(3, 3) + u'.' + doc.mid(6, 3) + u'-' + doc.mid(9, 2));
        rd.Imp(18, 75, Txt(nota, "INSCRICAO_ESTADUAL_CLIENTE"));
        linha = 22;
    };
    // Prints text at column 2, breaking at carriage returns and dropping line feeds. The line goes
    // in by reference, so the caller continues from where the text ended: "A\r\nB" starting at 47
    // puts A on 47 and B on 48 and leaves l at 48.
    auto imprimeObservacaoCorpo = [&](const QString& texto, int& l) {
        QString resto = RemoveAcentosImpressao(texto);
        if (!resto.contains(u'\r')) {
            rd.Imp(l, 2, resto);
            return;
        }
        while (!resto.isEmpty()) {
            const qsizetype cr = resto.indexOf(u'\r');
            if (cr < 0) {
                rd.Imp(l, 2, QString(resto).remove(u'\n'));
                return;
            }
            rd.Imp(l, 2, resto.left(cr).remove(u'\n'));
            resto = resto.mid(cr + 1).remove(u'\n');
            ++l;
        }
    };

    nota->Close();
    nota->Open();
    nota->First();
    while (!nota->Eof()) {
        cabecalho = false;
        // Any value from 46 up would do; it forces the header call below to print instead of
        // returning early.
        linha = 55;
        imprimeCabecalho();
        cabecalho = true;
        const double chave = Num(nota, "sequencial_nota_saida");
        itens->Close();
        itens->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(chave);
        itens->Open();
        linha = 22;
        for (itens->First(); !itens->Eof(); itens->Next()) {
            rd.Imp(linha, 1, AlinhaDireita(Txt(itens, "CODIGO_PRODUTO"), 7));
            TField* quantidade = itens->FieldByName(QStringLiteral("QUANTIDADE"));
            // A null quantity is still printed, as a formatted zero, while a stored zero leaves
            // the column blank.
            if (quantidade->IsNull() || quantidade->AsFloat() != 0)
                rd.Imp(linha, 20, AlinhaDireita(FormatFloat(QStringLiteral("00#.###"), quantidade->AsFloat()), 7));
            const QString descricao = JuntaLinhas(RemoveAcentosImpressao(Txt(itens, "DESCRICAO")));
            rd.Imp(linha, 31, AlinhaEsquerda(descricao.left(84), 84));
            // A description takes at most four lines of 84 characters, and the rest is cut. With
            // 200 characters, p = 1 and p = 2 pass the test (200 > 84, 200 > 168) and p = 3 fails
            // (200 > 252), giving three lines. The prices below land on the last of them, on the
            // new page if the text crossed over.
            for (int p = 1; p < 4 && descricao.size() > p * 84; ++p) {
                ++linha;
                imprimeCabecalho();
                rd.Imp(linha, 31, descricao.mid(p * 84, 84));
            }
            rd.Imp(linha, 124, AlinhaDireita(Moeda(Num(itens, "VALOR_UNITARIO")), 10));
            rd.Imp(linha, 150, AlinhaDireita(Moeda(Num(itens, "VALOR_TOTAL")), 10));
            ++linha;
            imprimeCabecalho();
        }
        itens->Close();
        if (linha < 47) linha = 47;
        TField* observacao = nota->FieldByName(QStringLiteral("OBSERVACOES_CORPO"));
        if (!observacao->IsNull()) {
            const QString texto = observacao->AsString();
            // Up to 420 characters are printed in three slices of 140. Each later slice moves down
            // one line from where the previous one stopped, including lines added by its carriage
            // returns.
            for (int p = 0; p < 3; ++p) {
                QString pedaco = texto.mid(p * 140, 140);
                if (pedaco.isEmpty()) continue;
                if (p == 0) pedaco = AlinhaEsquerda(pedaco, 140);
                else ++linha;
                imprimeObservacaoCorpo(pedaco, linha);
            }
        }
        if (linha < 54) linha = 54;
        tributacao->Close();
        tributacao->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(chave);
        tributacao->Open();
        tributacao->First();
        // A note without a tax row still prints the three figures, as zeros; with several rows the
        // first one counts.
        const bool temIss = !tributacao->IsEmpty();
        rd.Imp(linha, 30, AlinhaDireita(Moeda(temIss ? Num(tributacao, "BASE_CALCULO") : 0), 7));
        rd.Imp(linha, 48, AlinhaDireita(FormatFloat(QStringLiteral("00#.###"), temIss ? Num(tributacao, "ALIQUOTA") : 0), 7));
        rd.Imp(linha, 79, AlinhaDireita(Moeda(temIss ? Num(tributacao, "IMPOSTO_DEBITADO") : 0), 10));
        tributacao->Close();
        rd.Imp(linha, 150, AlinhaDireita(Moeda(Num(nota, "VALOR_TOTAL")), 10));
        {
            auto q = std::make_unique<TQuery>();
            q->SetDatabaseName(QStringLiteral("Data_Base"));
            // The key is compared with a subquery, so a note whose ID_NOTA_FISCAL is null matches
            // no row and the statement changes nothing.
            q->SQL().SetText(QStringLiteral(
                "UPDATE /*PRG#4492*/ KALDO_NFE.NOTA_FISCAL SET SITUACAO = 'A'\n"
                " WHERE ID_NOTA_FISCAL = (SELECT ID_NOTA_FISCAL FROM KALDO_MAT.NOTA_SAIDA\n"
                "                          WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida)"));
            q->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(chave);
            q->ExecSQL();
        }
        nota->Next();
        // Opens the next note's first page here, which is why its first header must not open
        // another; after the last note no blank page follows.
        if (!nota->Eof()) rd.Novapagina();
    }
    nota->Close();
    rd.Fechar();
}

} // namespace kaldo
