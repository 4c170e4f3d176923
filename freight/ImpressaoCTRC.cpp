/*
 * Prints one freight bill by writing each value at a fixed line and column of a pre-printed form.
 * ConfiguraRDprintCTRC sets the grid those positions are counted on, and ImprimeCTRC then fills
 * the page from top to bottom from the bill's row. ObservacaoCTRC composes the remarks separately,
 * and ImprimeCTRC cuts them into lines at the end. The page is neither opened nor closed here.
 */
#include "freight/ImpressaoCTRC.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

namespace kaldo {

using namespace vcl;

namespace {

QString S(TDataSet* ds, const char* c) { return ds->FieldByName(QString::fromLatin1(c))->AsString(); }
double N(TDataSet* ds, const char* c) { return ds->FieldByName(QString::fromLatin1(c))->AsFloat(); }
// The first value when not empty, else the second.
QString Ou(const QString& a, const QString& b) { return a.isEmpty() ? b : a; }
// Swaps each break character for one space, so the length is unchanged and a CR LF pair leaves two
// spaces.
QString SemQuebra(const QString& t) {
    QString r = t;
    r.replace(QLatin1Char('\r'), QLatin1Char(' '));
    r.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return r;
}
// A text ending at that column.
void Direita(TRDprint& rd, int linha, int coluna, const QString& t, TFonte f = 0) {
    // The last character lands on `coluna`: "1500.00" has 7 characters, so ending at 83 it starts
    // at 77. A text too long for that starts at column 1 and runs past its end column.
    const int c = coluna - static_cast<int>(t.size()) + 1;
    if (f) rd.ImpF(linha, c < 1 ? 1 : c, t, f);
    else rd.Imp(linha, c < 1 ? 1 : c, t);
}

} // namespace

QString ObservacaoCTRC(TDataSet* f) {
    QString t = SemQuebra(S(f, "OBSERVACAO"));
    for (auto [coluna, rotulo] : {std::pair{"NUMERO_RNTRC", " RNTRC "}, {"SEGURADORA", " SEGURADORA "},
                                  {"NUMERO_APOLICE", " APOLICE "}, {"AVERBACAO", " AVERBACAO "}}) {
        const QString v = S(f, coluna);
        // A blank column adds neither label nor value, so the remarks hold no empty labels.
        if (!v.trimmed().isEmpty()) t += SemQuebra(QString::fromLatin1(rotulo) + v);
    }
    if (!S(f, "SEGURADORA").trimmed().isEmpty()) {
        static const char* const nomes[] = {"REMETENTE", "EXPEDIDOR", "RECEBEDOR", "DESTINATARIO", "EMITENTE CTE",
                                            "TOMADOR DO SERVICO"};
        TField* r = f->FieldByName(QStringLiteral("RESPONSAVEL_SEGURO"));
        // A null code is taken as 0, the first name in the list.
        const int i = r->IsNull() ? 0 : static_cast<int>(r->AsFloat());
        t += QStringLiteral(" RESPONSAVEL SEGURO ");
        // The comparison rejects fractional codes: 2.5 is cut to 2, which differs from it. For
        // such a code, or one outside 0 to 5, the label stands without a name.
        if (i >= 0 && i <= 5 && r->AsFloat() == i) t += QString::fromLatin1(nomes[i]);
    }
    return JuntaLinhas(t).trimmed();
}

// At six lines per inch the 48 lines make a form 8 inches high. Every position in ImprimeCTRC
// supposes this grid, so a change here shifts all the fields against the pre-printed boxes.
void ConfiguraRDprintCTRC(TRDprint& rd) {
    rd.SetTamanhoQteLinhas(48);
    rd.SetTamanhoQteColunas(100);
    rd.SetTamanhoQteLPP(Seis);
    rd.SetFonteTamanhoPadrao(S10cpp);
    rd.SetOrientacao(poPortrait);
    rd.SetPortaComunicacao(QStringLiteral("LPT1"));
    rd.SetTitulo(QStringLiteral("Emissão dos Fretes"));
}

void ImprimeCTRC(TRDprint& rd, TDataSet* f, const QString& cidadeEmpresa, TDataSet* pr, TDataSet* pd) {
    const QString numero = FormatFloat(QStringLiteral("000000"), N(f, "NUMERO_CTRC"));
    rd.Imp(3, 77, numero);
    rd.Imp(6, 79, S(f, "CODIGO_FRETE"));
    rd.Imp(7, 57, cidadeEmpresa);
    const QString emissao = FormatDateTime(QStringLiteral("dd/mm/yyyy"), f->FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime());
    // Day, month and year have boxes of their own, so the text is cut by position: "05/03/2024"
    // gives "05", "03" and "2024". The cuts depend on the format above.
    rd.Imp(7, 74, emissao.mid(0, 2));
    rd.Imp(7, 78, emissao.mid(3, 2));
    rd.Imp(7, 81, emissao.mid(6, 4));

    rd.Imp(9, 13, S(f, "NOME_REMETENTE"));
    // The flag alone is not enough: without the property's data set the sender's registered
    // address is printed.
    if (N(f, "PROPRIEDADE_RURAL_REMETENTE") == 1 && pr) {
        rd.Imp(10, 13, S(pr, "Propriedade"));
        rd.Imp(11, 13, S(pr, "Cidade"));
        rd.Imp(11, 65, S(pr, "UF"));
        rd.Imp(12, 13, S(pr, "CPF"));
        rd.Imp(12, 61, S(pr, "Inscricao"));
    } else {
        rd.Imp(10, 13, S(f, "END_REMETENTE"));
        rd.Imp(11, 13, S(f, "CID_REMETENTE"));
        rd.Imp(11, 65, S(f, "UF_REMETENTE"));
        rd.Imp(12, 13, S(f, "CPF_CNPJ_REMETENTE"));
        rd.Imp(12, 61, S(f, "RG_INSC_REMETENTE"));
    }

    rd.Imp(14, 13, S(f, "NOME_DESTINATARIO"));
    if (N(f, "PROPRIEDADE_RURAL_DESTINATARIO") == 1 && pd) {
        // An address typed on the bill wins over the property's, field by field, so a bill with
        // only the city filled takes street and state from the property. The tax number and
        // inscription have no such override.
        rd.Imp(15, 13, Ou(S(f, "ENDERECO_DESTINATARIO"), S(pd, "Propriedade")));
        rd.Imp(16, 13, Ou(S(f, "CIDADE_DESTINATARIO"), S(pd, "Cidade")));
        rd.Imp(16, 65, Ou(S(f, "UF_DESTINATARIO"), S(pd, "UF")));
        rd.Imp(17, 13, S(pd, "CPF"));
        rd.Imp(17, 61, S(pd, "Inscricao"));
    } else {
        rd.Imp(15, 13, Ou(S(f, "ENDERECO_DESTINATARIO"), S(f, "END_DESTIN")));
        rd.Imp(16, 13, Ou(S(f, "CIDADE_DESTINATARIO"), S(f, "CID_DESTIN")));
        rd.Imp(16, 65, Ou(S(f, "UF_DESTINATARIO"), S(f, "UF_DESTIN")));
        rd.Imp(17, 13, S(f, "CPF_CNPJ_DESTINATARIO"));
        rd.Imp(17, 61, S(f, "RG_INSC_DESTINATARIO"));
    }

    rd.ImpF(19, 8, S(f, "NOME_CONSIGNATARIO").left(48), comp17);
    rd.ImpF(20, 8, S(f, "ENDERECO_CONSIGNATARIO").left(48), comp17);
    // The state is joined before the cut, so a city of 45 characters or more pushes it off the
    // line.
    rd.ImpF(21, 8, (S(f, "CIDADE_CONSIGNATARIO") + QStringLiteral(" - ") + S(f, "UF_CONSIGNATARIO")).left(48), comp17);
    TField* quem = f->FieldByName(QStringLiteral("QUEMPAGA"));
    // The cross goes in the first box for 0 or null and in the second for any other value.
    rd.Imp(22, quem->IsNull() || quem->AsFloat() == 0 ? 15 : 26, QStringLiteral("X"));
    QString cnpj;
    if (!S(f, "CPF_CNPJ_CONSIGNATARIO").isEmpty()) cnpj = QStringLiteral("CNPJ:") + S(f, "CPF_CNPJ_CONSIGNATARIO");
    if (!S(f, "RG_INSC_CONSIGNATARIO").isEmpty()) cnpj += QStringLiteral(" I.E.:") + S(f, "RG_INSC_CONSIGNATARIO");
    rd.ImpF(23, 18, cnpj, comp17);
    rd.Imp(23, 77, numero);

    // The trim matters for the right-aligned values, because Direita works out the start from the
    // text's length.
    auto dois = [f](const char* c) { return FormatFloat(QStringLiteral("0.00"), N(f, c)).trimmed(); };
    rd.Imp(27, 5, S(f, "DESCRICAO_NATUREZA"));
    rd.Imp(27, 20, FormatFloat(QStringLiteral("0"), N(f, "QTDE_VOLUMES")));
    rd.Imp(27, 29, S(f, "ESPECIE"));
    rd.Imp(27, 47, dois("PESO_FATURA"));
    rd.Imp(27, 57, S(f, "M3_LITROS"));
    rd.Imp(27, 62, FormatFloat(QStringLiteral("000000"), N(f, "NOTA_SAIDA_TRANSPORTADA")));
    Direita(rd, 27, 83, dois("TOTAL_FATURA"));

    rd.Imp(31, 5, S(f, "MARCA_VEICULO"));
    rd.Imp(31, 25, S(f, "PLACA"));
    Direita(rd, 31, 55, S(f, "CIDADE_PLACA"));
    Direita(rd, 31, 79, S(f, "UF_PLACA"));

    rd.ImpF(35, 5, dois("PESO_FRETE"), comp17);
    rd.ImpF(35, 26, dois("VALOR_SEC_CAT"), comp17);
    rd.ImpF(35, 29, dois("VALOR_DESPESAS"), comp17);
    rd.ImpF(35, 32, dois("VALOR_PEDAGIO"), comp17);
    rd.ImpF(35, 35, dois("VALOR_OUTROS"), comp17);
    rd.Imp(35, 16, dois("VALOR_SUBTOTAL"));
    rd.Imp(35, 44, dois("VALOR_TOTAL"));
    // Without a rate the three tax boxes stay blank instead of showing zeros.
    if (N(f, "ALIQUOTA") > 0) {
        rd.Imp(35, 59, dois("BASE_CALCULO"));
        rd.Imp(35, 68, FormatFloat(QStringLiteral("0.0"), N(f, "ALIQUOTA")).trimmed());
        rd.Imp(35, 79, dois("VALOR_ICMS"));
    }

    rd.Imp(38, 6, S(f, "CIDADE_COLETA"));
    rd.Imp(38, 46, S(f, "CIDADE_ENTREGA"));

    // The remarks at 8 lines per inch; the page model keeps one spacing per page.
    const QString obs = ObservacaoCTRC(f);
    rd.SetTamanhoQteLPP(Oito);
    // The first line starts two columns further right and takes 54 characters; the six below take
    // 56 each, the second of them from character 110. That makes 54 + 336 = 390, and anything
    // longer is not printed. Past the end of the text mid gives an empty string, so short remarks
    // need no test.
    rd.ImpF(40, 59, obs.mid(0, 54), comp20);
    for (int i = 0; i < 6; ++i) rd.ImpF(41 + i, 57, obs.mid(54 + i * 56, 56), comp20);
    // Put back so that whatever is printed next in the same job starts from the form's normal
    // spacing.
    rd.SetTamanhoQteLPP(Seis);
}

} // namespace kaldo
