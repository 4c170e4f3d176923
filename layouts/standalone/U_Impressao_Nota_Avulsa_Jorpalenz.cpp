/*
 * Lays out one note as fixed-width text in memory, then updates its record and sends the text to
 * the printer as one undoable step. The header query picks the note and stays on its first row
 * throughout, while the line query feeds a loop that writes items, discounts and titles and
 * changes the form after twelve lines. Two counters run side by side: linhasNoFormulario decides
 * the form change, linha how many blank lines bring the last form to its full length.
 * TMarcaAteEnvio ties the update to the hand-over, so its Confirma has to come last.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Jorpalenz.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/standalone/U_Leiaute_Avulsa.h"
#include "platform/db/db.h"
#include "platform/print/PrinterSink.h"
#include "platform/sys/Codec1252.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"

namespace kaldo {

using namespace vcl;
using avulsa::CompletaEsquerda;
using leiaute::Num;
using leiaute::Txt;

namespace jorpalenz {

namespace {

// The note's mark waits for the hand-over: under a savepoint of the caller's
// transaction, else in a transaction of its own, so a refused hand-over
// takes the mark back and a failed mark sends nothing.
class TMarcaAteEnvio {
public:
    // If the savepoint or the start of the transaction fails, the constructor throws and the
    // destructor never runs, so there is nothing to undo.
    explicit TMarcaAteEnvio(TDatabase& db) : db_(db), ponto_(db.InTransaction()) {
        if (ponto_) db_.ExecDirect("SAVEPOINT kaldo_marca_jorpalenz");
        else db_.StartTransaction();
    }
    // Does nothing after Confirma. Without it, on any exception between the construction and the
    // end of the hand-over, the update is taken back here.
    ~TMarcaAteEnvio() {
        if (!aberta_) return;
        try {
            // Rolling back to a savepoint leaves the savepoint itself in place, so it is released
            // as well and the caller's transaction goes on as it was before.
            if (ponto_) db_.ExecDirect("ROLLBACK TO SAVEPOINT kaldo_marca_jorpalenz; RELEASE SAVEPOINT kaldo_marca_jorpalenz");
            else if (db_.InTransaction()) db_.Rollback();
        } catch (...) {
            // Leaving through an exception already: a lost connection rolls back by itself.
        }
    }
    TMarcaAteEnvio(const TMarcaAteEnvio&) = delete;
    TMarcaAteEnvio& operator=(const TMarcaAteEnvio&) = delete;
    // The caller's transaction keeps the mark; our own commits it.
    void Confirma() {
        // Cleared before the release or commit: should that statement throw, the destructor no
        // longer tries a rollback of its own.
        aberta_ = false;
        if (ponto_) db_.ExecDirect("RELEASE SAVEPOINT kaldo_marca_jorpalenz");
        else db_.Commit();
    }

private:
    TDatabase& db_;
    // Fixed at construction, because after StartTransaction InTransaction is true in both cases
    // and could no longer tell whose transaction it is.
    const bool ponto_;
    bool aberta_ = true;
};

} // namespace

// The last argument makes leftJustified cut as well as pad: "AB" at 4 gives "AB" and two blanks,
// "ABCDE" gives "ABCD". The result has the exact width, so the column after it does not move.
QString CompletaDireita(const QString& texto, int tamanho) {
    return texto.leftJustified(tamanho, u' ', true);
}

// A note needs its customer to appear (inner join), while a missing carrier or customer type only
// leaves those columns null. The selection may hold several notes, but the caller reads only the
// row with the lowest SEQUENCIAL_NOTA_SAIDA and neither prints nor marks the others.
QString SqlCabecalho() {
    return QStringLiteral(
        "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.VALOR_TOTAL,\n"
        "       NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA, NOTA_SAIDA.DATA_EMISSAO,\n"
        "       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CONCAT(CLIENTE.ENDERECO, ' ', CLIENTE.NUMERO) ENDERECO_CLIENTE,\n"
        "       CLIENTE.BAIRRO BAIRRO_CLIENTE, CLIENTE.CEP CEP_CLIENTE, CLIENTE.CIDADE CIDADE_CLIENTE,\n"
        "       CLIENTE.UF UF_CLIENTE, CLIENTE.CGC CGC_CLIENTE, CLIENTE.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE,\n"
        "       CLIENTE.TIPO_PESSOA, TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,\n"
        "       TRANSPORTADORA.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,\n"
        "       KALDO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO\n"
        "  FROM KALDO_MAT.NOTA_SAIDA\n"
        "  JOIN KALDO_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE =  NOTA_SAIDA.CODIGO_CLIENTE\n"
        "  LEFT JOIN KALDO_VEN.TRANSPORTADORA ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA\n"
        "  LEFT JOIN KALDO_FIN.TIPO_CLIENTE ON CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE\n"
        " WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 0)\n"
        "   AND NOTA_SAIDA.ORIGEM = 'M'\n"
        " ORDER BY NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA");
}

// The three kinds share five columns, so VALOR_UNITARIO holds a unit price for 'I', a percentage
// for 'D' and the title's value for 'T'. PARTE, VENCIMENTO and ORDEM serve the sort alone and are
// dropped by the outer SELECT; titles without a due date come last. The grouping turns titles with
// the same due date and value into one row, which is why their ORDEM is a MIN.
QString SqlLinhas() {
    // Every row kept (two equal items are two rows), in the order items,
    // discounts, titles by due date.
    return QStringLiteral(
        "SELECT TIPO, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL FROM (\n"
        "SELECT 'I' TIPO, I.DESCRICAO, I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL,\n"
        "       1 PARTE, CAST(NULL AS timestamp) VENCIMENTO, I.SEQUENCIAL_ITEM_NOTA_SERVICO ORDEM\n"
        "  FROM KALDO_MAT.ITEM_NOTA_SERVICO I\n"
        " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
        "UNION ALL\n"
        "SELECT 'D' TIPO,\n"
        "       CASE D.TIPO WHEN 'PR' THEN 'DESCONTO PROMOCIONAL' WHEN 'ES' THEN '(#) DESCONTO ESPECIAL'\n"
        "                   WHEN 'CO' THEN 'DESCONTO CONCEDIDO' WHEN 'TR' THEN 'DESCONTO PROMOCIONAL **' END DESCRICAO,\n"
        "       NULL QUANTIDADE, D.PERCENTUAL VALOR_UNITARIO, D.VALOR VALOR_TOTAL,\n"
        "       2 PARTE, NULL VENCIMENTO, D.ID_NOTA_SAIDA_DESCONTO ORDEM\n"
        "  FROM KALDO_MAT.NOTA_SAIDA_DESCONTO D\n"
        " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
        "UNION ALL\n"
        "SELECT 'T' TIPO,\n"
        "       CASE WHEN T.DATA_VENCIMENTO IS NULL THEN 'C/APRES' ELSE TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') END DESCRICAO,\n"
        "       NULL QUANTIDADE, COALESCE(T.VALOR, 0) VALOR_UNITARIO, NULL VALOR_TOTAL,\n"
        "       3 PARTE, T.DATA_VENCIMENTO VENCIMENTO, MIN(T.SEQUENCIAL_TITULO_RECEBER) ORDEM\n"
        "  FROM KALDO_MAT.NOTA_SAIDA N\n"
        "  JOIN KALDO_FIN.TITULO_RECEBER T ON N.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA\n"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
        " GROUP BY T.DATA_VENCIMENTO, T.VALOR) LINHAS\n"
        " ORDER BY PARTE, VENCIMENTO NULLS LAST, ORDEM");
}

namespace {

// The form as the printer reads it.
class TArquivoNota {
public:
    // Adds the line end itself, so whatever passes through here moves the paper one line, printer
    // codes included.
    void Linha(const QString& texto) {
        bytes_ += ToWindows1252(texto);
        bytes_ += "\r\n";
    }
    void PulaLinhas(int quantas) {
        for (int i = 0; i < quantas; ++i) Linha(QString());
    }
    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

const QString kEsc = QStringLiteral("\x1b");

// A setting that is missing or null counts as not zero, so the note then needs a positive number
// and the update writes SERIE and NOTA_SAIDA. Only a stored 0 lifts both.
bool ControlaFormularioZero() {
    const Variant v = BuscaConfiguracao(QStringLiteral("controla_formulario"));
    return !VarIsNull(v) && v.toDouble() == 0;
}

} // namespace

} // namespace jorpalenz

// The checks and the whole layout come before the update, so an exception in them leaves the note
// unmarked and the printer untouched.
void Impressao_Nota_Avulsa_Jorpalenz(TComponent* Owner, TRDprint* RD) {
    using namespace jorpalenz;
    (void)Owner;
    (void)RD;
    TArquivoNota arquivo;

    auto cabecalho = leiaute::Consulta(SqlCabecalho());
    cabecalho->Open();
    if (cabecalho->Eof()) {
        // No note: the empty file still goes to the printer, nothing is marked.
        SendPrinterBytes(ResolvePrinterTarget(QStringLiteral("PRN"), false), arquivo.Bytes(),
                         QStringLiteral("Nota.txt"), 1);
        return;
    }
    // Borrowed from cabecalho, which must outlive it. The query is not moved on, so every read
    // through c concerns the same note.
    TQuery* c = cabecalho.get();

    double numero = Num(c, "NOTA_SAIDA");
    // With form control at zero a note may go out without a number; otherwise zero or less stops
    // the run here, before a line is laid out.
    if (!ControlaFormularioZero() && numero <= 0)
        throw Exception(QStringLiteral("A nota %1 não tem número para imprimir.").arg(Txt(c, "SEQUENCIAL_NOTA_SAIDA")));
    // A person type other than "J", an empty one included, is treated as "F".
    const QString documento = leiaute::NumeroFiscal(Txt(c, "CGC_CLIENTE"), Txt(c, "TIPO_PESSOA") == QLatin1String("J")
                                                                               ? QStringLiteral("J")
                                                                               : QStringLiteral("F"));

    auto linhas = leiaute::Consulta(SqlLinhas());
    linhas->ParamByName(QStringLiteral("SEQ_NOTA")).SetAsFloat(Num(c, "SEQUENCIAL_NOTA_SAIDA"));
    linhas->Open();

    // Writes the sixteen lines at the top of a form, for the first form and again after each
    // change. The line counters are left alone, so the caller sets them back itself.
    auto blocoCabecalho = [&](bool continuacao) {
        // In ESC/P, ESC 0 sets a line spacing of 1/8 inch and ESC 2 one of 1/6 inch, which then
        // stays in force. ESC G turns double-strike on for the number and ESC H turns it off. Each
        // code is written as a line of its own and so takes up paper height that the form counts
        // on.
        arquivo.Linha(kEsc + u'0');
        arquivo.Linha(kEsc + u'2');
        arquivo.Linha(kEsc + u'G');
        arquivo.Linha(kEsc + QChar(0x12) + Espacos(69) +
                      CompletaEsquerda(FormatFloat(QStringLiteral("#######0"), numero), 8));
        arquivo.Linha(kEsc + u'H');
        arquivo.Linha(QString());
        arquivo.Linha(Espacos(60) + CompletaDireita(Txt(c, "CODIGO_NATUREZA_OPERACAO"), 7));
        arquivo.Linha(Espacos(60) + leiaute::Data(c, "DATA_EMISSAO"));
        arquivo.PulaLinhas(2);
        arquivo.Linha(Espacos(8) + CompletaDireita(Txt(c, "RAZAO_SOCIAL_CLIENTE"), 44) + Espacos(continuacao ? 13 : 4) +
                      Txt(c, "CEP_CLIENTE"));
        // The second column starts after 56 characters here and on the city line: 8 + 35 + 13 and
        // 8 + 27 + 21. A change to one width needs the gap beside it changed by as much.
        arquivo.Linha(Espacos(8) + CompletaDireita(Txt(c, "ENDERECO_CLIENTE"), 35) + Espacos(13) +
                      CompletaDireita(Txt(c, "BAIRRO_CLIENTE"), 17));
        arquivo.Linha(Espacos(8) + CompletaDireita(Txt(c, "CIDADE_CLIENTE"), 27) + Espacos(21) + Txt(c, "UF_CLIENTE"));
        arquivo.Linha(Espacos(8) + CompletaDireita(documento, 23) + Espacos(24) +
                      CompletaDireita(Txt(c, "INSCRICAO_ESTADUAL_CLIENTE"), 16));
        arquivo.PulaLinhas(2);
    };

    blocoCabecalho(false);
    // Counts from the first body line. The fill after the loop runs to 34, which gives the body of
    // the last form fourteen lines.
    int linha = 21;
    int linhasNoFormulario = 0;
    // Sum of the item totals waiting to be carried; discounts and titles do not change it.
    vcl::Currency transportado;
    bool transporta = false;
    bool primeiroTitulo = true;
    auto valor = [](const QString& mascara, double v, int largura) {
        return CompletaEsquerda(FormatFloat(mascara, v), largura);
    };
    for (TQuery* r = linhas.get(); !r->Eof(); r->Next()) {
        // Checked at the start of a row, so the carried sum is written only when another row
        // follows the form change. A sum of zero writes no line.
        if (transporta && transportado != vcl::Currency()) {
            arquivo.Linha(Espacos(7) + QStringLiteral("DE TRANSPORTE") + Espacos(40) +
                          valor(QStringLiteral("##,###,##0.00"), transportado.ToDouble(), 12));
            transportado = vcl::Currency();
            transporta = false;
            // The carry line uses up one of the twelve lines of its form, leaving eleven for rows.
            ++linhasNoFormulario;
        }
        ++linhasNoFormulario;
        const QString tipo = Txt(r, "TIPO");
        if (tipo == QLatin1String("I")) {
            arquivo.Linha(u' ' + valor(QStringLiteral("#,###,##0"), Num(r, "QUANTIDADE"), 8) + u' ' +
                          CompletaDireita(Txt(r, "DESCRICAO"), 38) + u' ' +
                          valor(QStringLiteral("##,###,##0.0000"), Num(r, "VALOR_UNITARIO"), 9) + Espacos(2) +
                          valor(QStringLiteral("#,###,##0.00"), Num(r, "VALOR_TOTAL"), 10));
            transportado += vcl::Currency(Num(r, "VALOR_TOTAL"));
        } else if (tipo == QLatin1String("D")) {
            arquivo.Linha(Espacos(2) +
                          CompletaDireita(Txt(r, "DESCRICAO") + QStringLiteral(" (") +
                                              valor(QStringLiteral("##0.00%"), Num(r, "VALOR_UNITARIO"), 7) +
                                              QStringLiteral(" )"),
                                          40) +
                          Espacos(16) + valor(QStringLiteral("##,###,##0.00"), Num(r, "VALOR_TOTAL"), 12));
        } else {
            // The heading is written once per note, before its first title, and counts in both
            // counters because it takes a line that no row stands for.
            if (primeiroTitulo) {
                arquivo.Linha(Espacos(12) + QStringLiteral("VENCIMENTO(s):"));
                ++linhasNoFormulario;
                ++linha;
                primeiroTitulo = false;
            }
            arquivo.Linha(Espacos(13) + Txt(r, "DESCRICAO") + QStringLiteral("  -  ") +
                          valor(QStringLiteral("##,###,##0.00"), Num(r, "VALOR_UNITARIO"), 12));
        }
        // Tested with >= because the heading can jump over the limit: with eleven lines used, the
        // first title and its heading bring the count to 13.
        if (linhasNoFormulario >= 12) {
            transporta = true;
            arquivo.Linha(kEsc + QChar(0x12) + Espacos(5) + QStringLiteral("A TRANSPORTAR") + Espacos(40) +
                          valor(QStringLiteral("##,###,##0.00"), transportado.ToDouble(), 12));
            // Every full form changes, also after the last row: the carry lines
            // never meet on one form and the rows never run into the totals.
            arquivo.PulaLinhas(7);
            blocoCabecalho(true);
            linha = 21;
            linhasNoFormulario = 0;
        }
        // Right after a form change this takes linha from 21 to 22, which accounts for the carry
        // line, since that line does not raise linha itself.
        ++linha;
    }
    // After one item on a first form linha is 22, so thirteen blank lines follow and the counter
    // ends at 35.
    for (; linha <= 34; ++linha) arquivo.Linha(QString());

    const QString observacao = JuntaLinhas(Txt(c, "OBSERVACAO_NOTA"));
    const QString total = valor(QStringLiteral("#,###,##0.00"), Num(c, "VALOR_TOTAL"), 12);
    // Both branches write three lines with the total on the third, so the note's total stays at
    // the same height with or without a remark. The remark is cut into pieces of 55 characters,
    // and what lies beyond 165 is not printed.
    if (!observacao.isEmpty()) {
        arquivo.Linha(u' ' + observacao.left(55));
        arquivo.Linha(u' ' + CompletaDireita(observacao.mid(55, 55), 55));
        arquivo.Linha(u' ' + CompletaDireita(observacao.mid(110, 55), 55) + u' ' + total);
    } else {
        arquivo.PulaLinhas(2);
        arquivo.Linha(Espacos(58) + total);
    }
    // From 35 the counter goes to 41, which gives three closing lines. One item thus makes 16 + 1
    // + 13 + 3 + 3 = 36 lines, as many as a form filled by twelve items: 16 + 12 + 1 + 7.
    for (linha += 6; linha <= 43; ++linha) arquivo.Linha(QString());

    const bool zero = ControlaFormularioZero();
    // Opened only now, so that no transaction or savepoint of this routine is held while the note
    // is laid out.
    TMarcaAteEnvio marcacao(*DatabaseByName(QStringLiteral("Data_Base")));
    auto marca = leiaute::Consulta(zero
                                       ? QStringLiteral("UPDATE KALDO_MAT.NOTA_SAIDA \n"
                                                        "   SET SITUACAO = 'I' \n"
                                                        " WHERE SEQUENCIAL_NOTA_SAIDA = :1 ")
                                       : QStringLiteral("UPDATE KALDO_MAT.NOTA_SAIDA \n"
                                                        "   SET SITUACAO = 'I' ,\n"
                                                        "       SERIE = 'U' ,\n"
                                                        "       NOTA_SAIDA = :2\n"
                                                        " WHERE SEQUENCIAL_NOTA_SAIDA = :1 "));
    marca->ParamByName(QStringLiteral("1")).SetAsFloat(Num(c, "SEQUENCIAL_NOTA_SAIDA"));
    // The parameter exists only in the longer statement, so it is bound under the same condition
    // that chose the text.
    if (!zero) marca->ParamByName(QStringLiteral("2")).SetAsFloat(numero);
    marca->ExecSQL();

    // Resolved after the update but inside the guard, so a printer target that raises an exception
    // also takes the mark back.
    const TPrinterTarget alvo = ResolvePrinterTarget(QStringLiteral("PRN"), false);
    SendPrinterBytes(alvo, arquivo.Bytes(), QStringLiteral("Nota.txt"), 1);
    // Reached only when the hand-over has returned without an exception.
    marcacao.Confirma();
}

} // namespace kaldo
