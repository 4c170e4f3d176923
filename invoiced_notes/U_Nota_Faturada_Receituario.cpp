// The invoiced-notes screen's agronomic prescriptions: emitted in the
// database for the selected notes, listed in F_Receituarios and printed on
// the dot-matrix form, one page each.
#include "invoiced_notes/U_Nota_Faturada.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "invoiced_notes/U_Nota_Faturada_Acoes_SQL.h"
#include "invoiced_notes/U_Receituarios.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"

#include <QStringList>

#include <memory>

namespace kaldo {

using namespace vcl;
namespace sql = nota_faturada_acoes_sql;

namespace {

// The query comes back closed and without an owner component, so the caller must free it;
// b_receituarioClick holds its queries in unique_ptr for that reason.
TQuery* Consulta(const char* texto) {
    auto* q = new TQuery;
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

QString Campo(TDataSet* q, const char* nome) { return q->FieldByName(QString::fromLatin1(nome))->AsString(); }
double Valor(TDataSet* q, const char* nome) { return q->FieldByName(QString::fromLatin1(nome))->AsFloat(); }

// A multi-line text from line `inicio` on: at most `maximo` of its lines, a
// line of 126 characters or more on two printed lines (1-125, 126-250);
// nothing is placed on line `limite` or below it.
void ImprimeTexto(TRDprint& rd, const QString& texto, int inicio, int maximo, int limite) {
    // Accents go first because the widths below are counted on the text that is really printed.
    QString t = RemoveAcentosImpressao(texto);
    // CRLF has to be reduced before a lone CR: in the other order each CRLF would become two line
    // feeds, and the blank lines so made would use up both `maximo` and the printed rows.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList linhas = t.split(u'\n');
    int linha = inicio;
    // `i` counts lines of the source text and `linha` rows on the paper; they drift apart by one
    // with each long line. From row 26 with maximo 11 and limite 37, eleven short lines fill rows
    // 26 to 36; if one of them has 130 characters it prints as 125 + 5 on two rows, and the
    // eleventh line is dropped.
    for (int i = 0; i < linhas.size() && i < maximo; ++i) {
        const QString& l = linhas.at(i);
        if (linha >= limite) return;
        if (l.size() < 126) {
            rd.ImpF(linha++, 5, l, comp17);
            continue;
        }
        rd.ImpF(linha++, 5, l.left(125), comp17);
        // The first half may have taken the last free row, so the limit is tested again before the
        // second half.
        if (linha >= limite) return;
        rd.ImpF(linha++, 5, l.mid(125, 125), comp17);
    }
}

} // namespace

// Has to run before b_receituarioClick and Imprime_Receituario, which use F_Receituarios,
// Q_Receituario and RDReceituario without testing them for null.
void TF_Nota_Faturada::CriaReceituario() {
    b_receituario->OnClick = Method(this, &TF_Nota_Faturada::b_receituarioClick);
    Q_Receituario = Make<TQuery>(this, QStringLiteral("Q_Receituario"));
    Q_Receituario->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Receituario->SQL().SetText(QString::fromUtf8(sql::Receituario));
    RDReceituario = Make<TRDprint>(this, QStringLiteral("RDReceituario"));
    RDReceituario->SetTamanhoQteLinhas(66);
    RDReceituario->SetTamanhoQteColunas(166);
    RDReceituario->SetTamanhoQteLPP(Seis);
    RDReceituario->SetFonteTamanhoPadrao(S12cpp);
    RDReceituario->SetPortaComunicacao(QStringLiteral("LPT1"));
    RDReceituario->SetAcentuacao(Transliterate);
    RDReceituario->OpcoesPreview.Preview = false;
    F_Receituarios = CreateForm<TF_Receituarios>(this);
}

// Gathers in list 1 the ids of the notes whose prescriptions are to be shown, emitting those still
// lacking, and then opens the F_Receituarios dialog over them.
void TF_Nota_Faturada::b_receituarioClick(TObject*) {
    // 1.
    F_Receituarios->Q_ReceituarioB->Close();
    // Emptied before the checks, so a click that ends in Abort leaves no ids of an earlier
    // selection in the list.
    LimpaClausulaIn(1);
    // 2.
    if (DBGrid1->SelectedRows()->Count() == 0 || !DBGrid1->SelectedRows()->CurrentRowSelected()) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), mtInformation, mbOKOnly);
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
        // Abort leaves the handler by an exception without a message of its own; none of the steps
        // below runs.
        Abort();
    }
    // 3.
    {
        std::unique_ptr<TQuery> semCultura(Consulta(sql::ProdutosSemCultura));
        semCultura->ParamByName(QStringLiteral("sequencial_nota_saida"))
            .SetValue(Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
        semCultura->Open();
        QStringList codigos;
        for (; !semCultura->Eof(); semCultura->Next()) codigos << semCultura->Fields()[0]->AsString();
        // This is a notice and not a stop: the emission goes on after the message is closed.
        if (!codigos.isEmpty())
            MessageDlg(QStringLiteral("As receitas para os produtos ") + codigos.join(u',') +
                           QStringLiteral(" não foram geradas porque não possuem culturas no cadastro de pedidos !"),
                       mtInformation, mbOKOnly);
    }
    // 4.
    Variant agronomo;
    // The loop walks the grid's own dataset from bookmark to bookmark, so the user's row is kept
    // here and the controls are cut off to keep the grid from following each jump.
    const TBookmark posicao = Q_Nota_Fiscal->GetBookmark();
    Q_Nota_Fiscal->DisableControls();
    try {
        // 5.
        std::unique_ptr<TQuery> conta(Consulta(sql::ContaReceitas));
        std::unique_ptr<TQuery> emite(Consulta(sql::ImprimeReceituario));
        for (int i = 0; i < DBGrid1->SelectedRows()->Count(); ++i) {
            Q_Nota_Fiscal->GotoBookmark(DBGrid1->SelectedRows()->Items(i));
            const QString situacao = Campo(Q_Nota_Fiscal, "Descricao_Situacao");
            // Such notes are neither emitted nor put in list 1, so they add nothing to the dialog.
            if (situacao == QLatin1String("Cancelada") || situacao == QLatin1String("Denegada")) continue;
            const Variant nota = Q_Nota_Fiscal->FieldByName(QStringLiteral("sequencial_nota_saida"))->Value();
            conta->Close();
            conta->ParamByName(QStringLiteral("sequencial_nota_saida")).SetValue(nota);
            conta->Open();
            // A note that already has prescriptions is just listed. This test is what keeps a
            // second click from emitting them again.
            if (conta->FieldByName(QStringLiteral("contador"))->AsInteger() > 0) {
                InsereClausulaIn(1, nota.toDouble());
                continue;
            }
            // The agronomist is asked for at the first note that needs one, and the answer serves
            // the rest. With notes A (already emitted), B and C, A is listed without a question,
            // the search appears at B, and C reuses the choice. If the search gives null at B, B
            // is skipped and the question comes back at C.
            if (VarIsNull(agronomo)) {
                TQuery* q = F_PesquisaGlobal->Query;
                q->Close();
                q->SQL().SetText(QString::fromUtf8(sql::PesquisaAgronomo));
                F_PesquisaGlobal->ResultField = 2;
                F_PesquisaGlobal->WordSearch = true;
                agronomo = F_PesquisaGlobal->Open();
            }
            if (VarIsNull(agronomo)) continue;
            InsereClausulaIn(1, nota.toDouble());
            emite->Close();
            emite->ParamByName(QStringLiteral("id_agronomo")).SetValue(agronomo);
            emite->ParamByName(QStringLiteral("sequencial_nota_saida")).SetValue(nota);
            // Opening the query is what performs the emission; no row of its result is read here.
            emite->Open();
        }
    } catch (...) {
        // Position and controls are restored on the failing path too, before the exception goes
        // on; DisableControls must be matched by one EnableControls on either path.
        Q_Nota_Fiscal->GotoBookmark(posicao);
        Q_Nota_Fiscal->EnableControls();
        throw;
    }
    // 6.
    Q_Nota_Fiscal->GotoBookmark(posicao);
    Q_Nota_Fiscal->EnableControls();
    // Opened after the loop, once list 1 is complete. If no note was accepted the list is empty
    // and the dialog still appears.
    F_Receituarios->Q_ReceituarioB->Open();
    F_Receituarios->ShowModal();
}

// Prints one page per row of Q_Receituario, which is reopened first so that the rows are read
// afresh.
void TF_Nota_Faturada::Imprime_Receituario() {
    // 1.
    TQuery* q = Q_Receituario;
    q->Close();
    q->Open();
    q->First();
    // 2.
    TRDprint& rd = *RDReceituario;
    rd.SetTamanhoQteLinhas(66);
    rd.SetTamanhoQteColunas(166);
    rd.SetFonteTamanhoPadrao(S12cpp);
    rd.Abrir();
    if (!rd.Setup()) {
        // Setup returning false ends the run: the job begun by Abrir is dropped and the query
        // closed before Abort leaves the method.
        rd.Descarta();
        q->Close();
        Abort();
    }
    // 3.
    try {
        bool primeira = true;
        for (; !q->Eof(); q->Next()) {
            // The page break comes before a row and not after it, so three prescriptions make two
            // breaks and no blank page follows the last one.
            if (!primeira) rd.Novapagina();
            primeira = false;
            rd.Imp(5, 49, AlinhaDireita(FormatFloat(QStringLiteral("0"), Valor(q, "numero_receita")), 8));
            rd.Imp(5, 70, AlinhaDireita(FormatFloat(QStringLiteral("0"), Valor(q, "numero_art")), 12));
            rd.Imp(8, 5, Campo(q, "razao_social_cliente"));
            rd.Imp(10, 60, Campo(q, "nota_saida"));
            rd.Imp(11, 5, Campo(q, "nome_propriedade"));
            rd.Imp(14, 5, Campo(q, "descricao_cultura"));
            rd.Imp(14, 30, Campo(q, "diagnostico"));
            rd.ImpF(18, 5, Campo(q, "nome_comercial"), comp17);
            // Two decimals are fixed and up to four more appear when needed: 12.5 prints with two
            // decimals, 12.3456 with four.
            rd.ImpF(18, 30, AlinhaDireita(FormatFloat(QStringLiteral(",0.00####"), Valor(q, "area")), 12), comp17);
            rd.ImpF(18, 40, Campo(q, "descricao_unidade_area"), comp17);
            rd.Imp(18, 50, Campo(q, "dosagem_aplicacao"));
            rd.Imp(18, 78, AlinhaDireita(Campo(q, "numero_aplicacao"), 3));
            rd.ImpF(21, 5, Campo(q, "formulacao"), comp17);
            rd.Imp(21, 30, Campo(q, "modalidade_aplicacao"));
            rd.Imp(21, 71, FormatFloat(QStringLiteral(",0.0000"), Valor(q, "total_adquirir")));
            rd.Imp(21, 90, Campo(q, "medida_adquirir"));
            rd.ImpF(24, 5, Campo(q, "concentracao"), comp17);
            rd.Imp(24, 30, Campo(q, "epoca_aplicacao"));
            rd.Imp(24, 71, Campo(q, "intervalo_seguranca"));
            // 4. Each block stops before the next one begins.
            ImprimeTexto(rd, Campo(q, "manejo"), 26, 11, 37);
            // Thirteen lines at most, but fifteen rows, 37 to 51: two long lines can wrap before
            // the limit cuts text. Row 52 belongs to the agronomist's name, so moving that row
            // means changing this limit as well.
            ImprimeTexto(rd, Campo(q, "recomendacao"), 37, 13, 52);
            rd.Imp(52, 26, Campo(q, "nome_agronomo"));
            rd.Imp(54, 12, Campo(q, "endereco_agronomo"));
            rd.Imp(56, 7, Campo(q, "data_emissao"));
            rd.Imp(56, 32, Campo(q, "cpf_agronomo"));
            rd.Imp(56, 60, Campo(q, "crea_agronomo"));
            rd.Imp(56, 82, Campo(q, "visto_agronomo"));
        }
    } catch (...) {
        // A failure halfway drops the whole job, pages already composed included, instead of
        // closing it with Fechar.
        rd.Descarta();
        q->Close();
        throw;
    }
    // 5.
    q->Close();
    rd.Fechar();
}

} // namespace kaldo
