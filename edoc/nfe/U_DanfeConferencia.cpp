// The conference DANFE's bands: a plain A4 rendering of NF-e records, shared
// by the NF-e text run and the electronic-document centre.
#include "edoc/nfe/U_DanfeConferencia.h"

#include "platform/db/db.h"
#include "platform/print/Report.h"

namespace kaldo {

using namespace vcl;

namespace {

// Millimetres: A4 is 210 wide, so 12.7 is left for the two side margins together. Full-width rows
// size their last cell as kLargura minus the others, and the item columns also add up to this
// figure, so changing it means changing those fixed widths too.
constexpr double kLargura = 197.3;   // A4 less the margins
constexpr double kCelula = 8.0;      // height of a captioned cell

// Height follows from the font size, half a millimetre per point: size 7 gives 3.5, size 5 gives
// 2.5. The label is tied to its container by the constructor, and the pointer is returned only so
// that a caller can adjust it further, as the right-aligned "Valor" caption does.
TReportLabel* Texto(TReportContainer* c, double l, double t, double w, const QString& texto, double tamanho, bool negrito = false) {
    auto* r = new TReportLabel(c);
    r->SetBounds(l, t, w, tamanho * 0.5);
    r->SetCaption(texto);
    r->Font().Size = tamanho;
    r->Font().Bold = negrito;
    return r;
}

// Binds a text to one field of ds. Passing a formato also right-aligns the value, so numbers line
// up at the right edge; without one the default alignment stays and the caller may change it on
// the returned pointer.
TReportDBText* Dado(TReportContainer* c, TDataSet* ds, double l, double t, double w, const char* campo, double tamanho = 7,
                    const char* formato = nullptr) {
    auto* r = new TReportDBText(c);
    r->SetBounds(l, t, w, tamanho * 0.5);
    r->SetDataSet(ds);
    r->SetDataField(QString::fromLatin1(campo));
    // The component takes the field's name, which is not unique in the whole report:
    // NUMERO_DOCUMENTO, for example, appears in both the page header and the group header.
    r->SetName(QString::fromLatin1(campo));
    r->Font().Size = tamanho;
    if (formato) {
        r->SetDisplayFormat(QString::fromLatin1(formato));
        r->SetAlignment(TTextAlign::Right);
    }
    return r;
}

void Caixa(TReportContainer* c, double l, double t, double w, double h) {
    auto* s = new TReportShape(c);
    s->SetBounds(l, t, w, h);
}

// A framed cell with its caption at the top and the field below.
void Celula(TReportContainer* c, TDataSet* ds, double l, double t, double w, const QString& titulo, const char* campo,
            const char* formato = nullptr) {
    // Inside the 8 high frame the size 5 caption covers 0.4 to 2.9 and the size 7 value 3.8 to
    // 7.3. A larger font or a smaller kCelula would make them touch each other or the frame.
    Caixa(c, l, t, w, kCelula);
    Texto(c, l + 0.8, t + 0.4, w - 1.6, titulo, 5);
    // A null campo leaves an empty captioned frame, either to stay blank or to be filled by hand,
    // as the freight cell is.
    if (campo) Dado(c, ds, l + 0.8, t + 3.8, w - 1.6, campo, 7, formato);
}

// Cells side by side over the whole width: widths, captions, fields.
struct Coluna {
    double largura;
    const char* titulo;
    const char* campo;
    const char* formato;
};

// Places the cells left to right from 0, each starting where the previous one ended. Nothing
// checks the total, so the widths passed in must add up to kLargura for the right edges of the
// rows to line up.
void Linha(TReportContainer* c, TDataSet* ds, double t, std::initializer_list<Coluna> colunas) {
    double l = 0;
    for (const Coluna& k : colunas) {
        // The captions hold accented letters in UTF-8, hence fromUtf8; field names and formats are
        // plain ASCII and go through Latin-1.
        Celula(c, ds, l, t, k.largura, QString::fromUtf8(k.titulo), k.campo, k.formato);
        l += k.largura;
    }
}

} // namespace

// Gives the select list together with its FROM and JOIN, but neither the SELECT keyword nor a
// WHERE or ORDER BY: the caller puts SELECT in front and its own conditions after. V and D are the
// aliases those conditions can use. The inner join drops a note that has no row in the D view.
QString DanfeConferenciaColunas() {
    // The computed columns have their own names because V.* and D.* already bring the raw ones.
    // TIPO_NOTA turns TIPO_DOCUMENTO 0 into 2 and anything else, null included, into 1, matching
    // the printed legend. MODALIDADE_FRETES maps 0 to 1 and 1 to 2; other values give null and an
    // empty box. NOTA_SAIDA pads 42 to 00000042. HORA_SAIDA is the time at which the query runs,
    // not a stored value.
    return QStringLiteral(R"(V.*, D.*,
       CASE WHEN V.TIPO_DOCUMENTO = 0 THEN 2 ELSE 1 END TIPO_NOTA,
       lpad(CAST(V.ID_NOTA_FISCAL AS text), 8, '0') NOTA_SAIDA,
       concat('FONE: ', D.FONE_EMIT) FONE_EMITENTE,
       KALDO.FORMATA_CNPJ(V.CNPJ_EMIT) CNPJ_EMITENTE,
       KALDO.FORMATA_CNPJ(D.CPF_CNPJ_TRANS) CPF_CNPJ_TRANSPORTADORA,
       KALDO.FORMATA_CNPJ(V.CNPJ_CPF_DEST) CNPJ_CPF_DESTINATARIO,
       concat(D.CEP_EMIT, ' ', V.MUNICIPIO_EMIT, ' ', V.UF_EMIT) ENDERECO_MUNICIPIO,
       concat(D.LOGRADOURO_EMIT, ' ', D.NUMERO_EMIT, '  ', D.BAIRRO_EMIT) ENDERECO_REMETENTE,
       concat(D.LOGRADOURO_DEST, ',', V.NUMERO_DEST) ENDERECO_DESTINATARIO,
       to_char(LOCALTIMESTAMP, 'HH24:MI') HORA_SAIDA,
       CASE D.FORMA_PAGAMENTO WHEN 0 THEN 'PAGAMENTO A VISTA' WHEN 1 THEN 'PAGAMENTO A PRAZO' WHEN 2 THEN 'OUTROS' END DESCRICAO_FATURAMENTO,
       CAST(V.DATA_EMISSAO AS date) DATA_EMISSAO_NOTA,
       CAST(V.DATA_SAIDA_ENTRADA AS date) DATA_SAIDA_ENTRADA_NOTA,
       CASE V.MODALIDADE_FRETE WHEN 0 THEN 1 WHEN 1 THEN 2 END MODALIDADE_FRETES
  FROM KALDO_NFE.VW_NFE2 V
  JOIN KALDO_NFE.VW_NFE2_DANFE D ON D.ID_NOTA = V.ID_NOTA_FISCAL)");
}

// Builds the whole layout on relatorio and returns pointers to the parts a caller may still need.
// nf must supply the columns of DanfeConferenciaColunas, with the records of one note next to each
// other. itens and fatura are only bound to their child reports; no link to the current note is
// set here, so the caller has to keep them in step with nf.
TDanfeConferencia MontaDanfeConferencia(TReport* relatorio, TDataSet* nf, TDataSet* itens, TDataSet* fatura) {
    TDanfeConferencia b;

    // Page header: the issuer and the note's number.
    auto* cabecalho = new TReportBand(relatorio, TBandKind::PageHeader);
    cabecalho->SetHeight(28);
    // Only the place for the logo is made here, 27 wide so that it ends before the issuer's texts
    // at 29. No picture is loaded; the pointer in b.logo lets the caller do that.
    b.logo = new TReportImage(cabecalho);
    b.logo->SetBounds(0, 0, 27, 25);
    b.logo->SetStretch(true);
    b.cabecalho = cabecalho;
    Caixa(cabecalho, 0, 0, 145, 26);
    Dado(cabecalho, nf, 29, 2, 114, "FANTASIA_EMIT", 11)->Font().Bold = true;
    Dado(cabecalho, nf, 29, 9, 114, "ENDERECO_REMETENTE", 8);
    Dado(cabecalho, nf, 29, 14, 114, "MUNICIPIO_EMIT", 8);
    Dado(cabecalho, nf, 29, 19, 114, "FONE_EMITENTE", 8);
    Caixa(cabecalho, 147, 0, kLargura - 147, 26);
    Texto(cabecalho, 150, 3, 25, QStringLiteral("Saída: 1"), 8);
    Texto(cabecalho, 150, 8, 25, QStringLiteral("Entrada: 2"), 8);
    Caixa(cabecalho, 176, 3.5, 7, 7);
    // The digit is centred in the small box drawn just before it, which has the same left edge and
    // width, so the two must be moved together.
    auto* tipo = Dado(cabecalho, nf, 176, 5, 7, "TIPO_NOTA", 10);
    tipo->SetAlignment(TTextAlign::Center);
    tipo->Font().Bold = true;
    Texto(cabecalho, 150, 14, 8, QStringLiteral("No."), 8, true);
    Dado(cabecalho, nf, 159, 14, 37, "NUMERO_DOCUMENTO", 8);
    Texto(cabecalho, 150, 19.5, 10, QStringLiteral("Série:"), 8, true);
    Dado(cabecalho, nf, 161, 19.5, 35, "SERIE", 8);

    // One group per note, each on its own page.
    b.grupo = new TReportGroup(relatorio);
    // A change of ID_NOTA_FISCAL between consecutive records closes one group and opens the next.
    // Records of the same note that are not adjacent would therefore print as separate groups.
    b.grupo->SetBreakName(QStringLiteral("ID_NOTA_FISCAL"));
    b.grupo->SetNewPage(true);
    TReportBand* g = b.grupo->HeaderBand();
    Texto(g, 0, 0.5, 80, QStringLiteral("Destinatário/Remetente"), 7, true);
    // y is the running top of the next row in the group header. It starts at 4 because the heading
    // takes 0.5 to 4, and each row must add its own height before the next one is placed.
    double y = 4;
    Linha(g, nf, y, {{112, "NOME/RAZÂO SOCIAL", "NOME_DEST", nullptr}, {50, "CNPJ/CPF", "CNPJ_CPF_DESTINATARIO", nullptr},
                     {kLargura - 162, "DATA DA EMISSÂO", "DATA_EMISSAO_NOTA", nullptr}});
    y += kCelula;
    Linha(g, nf, y, {{62, "INSCRIÇÃO ESTADUAL", "INSCRICAO_ESTADUAL_DEST", nullptr},
                     {100, "INSCRIÇÃO ESTADUAL DO SUBST. TRIBUTÁRIO", "IEST", nullptr},
                     {kLargura - 162, "DATA DE SAÍDA/ENTRADA", "DATA_SAIDA_ENTRADA_NOTA", nullptr}});
    y += kCelula;
    Linha(g, nf, y, {{90, "ENDEREÇO", "ENDERECO_DESTINATARIO", nullptr}, {47, "BAIRRO/ DISTRITO", "BAIRRO_DEST", nullptr},
                     {25, "CEP", "CEP_DEST", nullptr}, {kLargura - 162, "HORA DE SAÍDA", "HORA_SAIDA", nullptr}});
    y += kCelula;
    Linha(g, nf, y, {{90, "MINICIPIO", "MUNICIPIO_DEST", nullptr}, {47, "FONE/FAX", "TELEFONE_DEST", nullptr},
                     {kLargura - 137, "UF", "UF_DEST", nullptr}});
    y += kCelula + 1.5;
    Dado(g, nf, 0, y, 100, "DESCRICAO_FATURAMENTO", 7)->Font().Bold = true;
    y += 4.5;

    // The instalments, under the payment text; what follows moves down.
    auto* subFatura = new TReportSubReport(g);
    subFatura->SetName(QStringLiteral("ppFatura"));
    // The height of 1 is only the design size. The printed block depends on the data: three
    // instalments need 8 for the title plus 3 times 3.8, that is 19.4.
    subFatura->SetBounds(0, y, 100, 1);
    TChildReport* fr = subFatura->ChildReport();
    fr->SetDataSet(fatura);
    // Without this a note that has no instalments would still show the "Fatura" title and column
    // captions above nothing.
    fr->SetPrintIfEmpty(false);
    auto* ft = new TReportBand(fr, TBandKind::Title);
    ft->SetHeight(8);
    Texto(ft, 0, 0, 30, QStringLiteral("Fatura"), 7, true);
    Texto(ft, 0, 4, 30, QStringLiteral("Fatura"), 6, true);
    Texto(ft, 32, 4, 30, QStringLiteral("Data Vencimento"), 6, true);
    // Right-aligned by hand to sit over the VDUP values, which share its left edge and width and
    // are right-aligned because they have a format.
    Texto(ft, 64, 4, 30, QStringLiteral("Valor"), 6, true)->SetAlignment(TTextAlign::Right);
    auto* fd = new TReportBand(fr, TBandKind::Detail);
    fd->SetHeight(3.8);
    Dado(fd, fatura, 0, 0, 30, "NDUP", 6.5);
    Dado(fd, fatura, 32, 0, 30, "DATA_VENCIMENTO", 6.5);
    Dado(fd, fatura, 64, 0, 30, "VDUP", 6.5, "#,0.00");
    // Only a small gap is added, not the height of the instalments, since y counts design
    // positions.
    y += 1.5;

    Texto(g, 0, y, 80, QStringLiteral("Cálculo do Imposto"), 7, true);
    y += 3.5;
    const double c6 = kLargura / 6;
    // The substitution captions are the longest: their cells are wider.
    Linha(g, nf, y, {{34, "BASE DE CALCULO ICMS", "BASE_CALCULO_ICMS", "#,0.00"}, {34, "VALOR DO ICMS", "VALOR_ICMS", "#,0.00"},
                     {48, "BASE DE CALCULO DE ICMS SUBSTITUIÇÂO", "BASE_CALCULO_ICMS_ST", "#,0.00"},
                     {41, "VALOR DO ICMS SUBSTITUIÇÂO", "VALOR_ICMS_ST", "#,0.00"},
                     {kLargura - 157, "VALOR TOTAL DOS PRODUTOS", "TOTAL_PRODUTOS", "#,0.00"}});
    y += kCelula;
    Linha(g, nf, y, {{c6, "VALOR DO FRETE", "VALOR_FRETE", "#,0.00"}, {c6, "VALOR DO SEGURO", "VALOR_SEGURO", "#,0.00"},
                     {c6, "DESCONTO", "VALOR_DESCONTO", "#,0.00"}, {c6, "OUTRAS DESPESAS ACESSORIAS", "DESPESAS_ACESSORIAS", "#,0.00"},
                     {c6, "VALOR IPI", "VALOR_IPI", "#,0.00"}, {c6, "VALOR TOTAL DA NOTA", "VALOR_TOTAL", "#,0.00"}});
    y += kCelula + 1.5;
    Texto(g, 0, y, 100, QStringLiteral("Transportador / Volumes Transportados"), 7, true);
    y += 3.5;
    // The freight cell has no field because its content is drawn separately below; the ANTT cell
    // has none and stays blank.
    Linha(g, nf, y, {{62, "RAZÂO SOCIAL", "XNOME_TRANS", nullptr}, {35, "FRETE POR CONTA", nullptr, nullptr},
                     {22, "CODIGO ANTT", nullptr, nullptr}, {26, "PLACA DO VEICULO", "PLACA", nullptr}, {10, "UF", "UF_PLACA", nullptr},
                     {kLargura - 155, "CNPJ / CPF", "CPF_CNPJ_TRANSPORTADORA", nullptr}});
    // Legend and box are placed by absolute position inside the freight cell, which runs from 62
    // to 97. If the widths in the row above change, these four lines must move with it.
    Texto(g, 62.8, y + 3.2, 20, QStringLiteral("1-Emitente"), 5);
    Texto(g, 62.8, y + 5.6, 20, QStringLiteral("2-Destinatario"), 5);
    Caixa(g, 88, y + 3.3, 6, 4.2);
    Dado(g, nf, 88, y + 3.9, 6, "MODALIDADE_FRETES", 7)->SetAlignment(TTextAlign::Center);
    y += kCelula;
    Linha(g, nf, y, {{62, "ENDEREÇO", "XENDER_TRANS", nullptr}, {57, "ENDEREÇO", "XMUN_TRANS", nullptr}, {36, "UF", "UF", nullptr},
                     {kLargura - 155, "INSCRIÇÂO ESTADUAL", "IE_TRANS", nullptr}});
    y += kCelula;
    Linha(g, nf, y, {{c6, "QUANTIDADE", "QUANTIDADE_VOLUMES", "#,0"}, {c6, "ESPECIE", "ESPECIE_VOLUMES", nullptr},
                     {c6, "MARCA", "MARCA", nullptr}, {c6, "NUMERAÇÂO", "NUMERO_DOCUMENTO", nullptr},
                     {c6, "PESO BRUTO", "PESO_BRUTO", "#,0.000"}, {c6, "PESO LIQUIDO", "PESO_LIQUIDO", "#,0.000"}});
    y += kCelula + 1.5;
    // The height can be set only now, when y has passed the last row: with the present steps it
    // comes to 93.5. A row added above is counted as long as it advances y.
    g->SetHeight(y);

    // Detail: the note's items.
    b.detalhe = new TReportBand(relatorio, TBandKind::Detail);
    b.detalhe->SetHeight(2);
    auto* subItens = new TReportSubReport(b.detalhe);
    subItens->SetName(QStringLiteral("ppRelatorioItens"));
    subItens->SetBounds(0, 0, kLargura, 1);
    TChildReport* ir = subItens->ChildReport();
    ir->SetDataSet(itens);
    auto* it = new TReportBand(ir, TBandKind::Title);
    it->SetHeight(11);
    Texto(it, 0, 0, 80, QStringLiteral("Dados do Produto/Serviço"), 7, true);
    struct ColunaItem {
        double largura;
        const char* titulo1;
        const char* titulo2;
        const char* campo;
        const char* formato;
    };
    // The widths add up to exactly 197.3, so widening one column means narrowing another. titulo2
    // must be an empty string, not null, when there is no second caption line, because the loop
    // reads its first character; formato may be null.
    const ColunaItem colunas[] = {{14, "Cod. Prod.", "Serviço", "CODIGO_PRODUTO", nullptr},
                                  {47.3, "Descriçao do Produto/Serviço", "", "DESCRICAO", nullptr},
                                  {13, "NCM/SH", "", "NCM", nullptr},
                                  {7, "CST", "", "CST_ICMS", nullptr},
                                  {8, "CFOP", "", "CFOP", nullptr},
                                  {8, "Unid.", "", "UNIDADE_MEDIDA", nullptr},
                                  {14, "Qtd.", "", "QUANTIDADE", "#,0.0000"},
                                  {15, "Vlr. Unit.", "", "VALOR_UNITARIO_NUMERICO", "#,####0.0000"},
                                  {15, "Vlr. Total", "", "TOTAL_ITEM", "#,0.00"},
                                  {14, "BC. ICMS", "", "BASE_CALCULO_ICMS", "#,0.00"},
                                  {12, "Vlr. ICMS", "", "VALOR_ICMS", "#,0.00"},
                                  {12, "Vlr. IPI", "", "VALOR_IPI", "#,0.00"},
                                  {9, "Aliq.", "ICMS", "ALIQUOTA_ICMS", "#,0.00"},
                                  {9, "Aliq.", "IPI", "ALIQUOTA_IPI", "#,0.00"}};
    // Created before the loop, which fills two bands in one pass: captions in the title band and
    // fields in this one. Sharing x and the width keeps each value under its caption.
    auto* idet = new TReportBand(ir, TBandKind::Detail);
    idet->SetHeight(4.2);
    double x = 0;
    for (const ColunaItem& k : colunas) {
        Caixa(it, x, 4, k.largura, 7);
        Texto(it, x + 0.6, 4.6, k.largura - 1.2, QString::fromUtf8(k.titulo1), 5.5, true);
        if (*k.titulo2) Texto(it, x + 0.6, 7.4, k.largura - 1.2, QString::fromUtf8(k.titulo2), 5.5, true);
        auto* d = Dado(idet, itens, x + 0.6, 0.4, k.largura - 1.2, k.campo, 6);
        // Same effect as passing formato to Dado: numeric columns get their mask and right
        // alignment, text columns keep the default.
        if (k.formato) {
            d->SetDisplayFormat(QString::fromLatin1(k.formato));
            d->SetAlignment(TTextAlign::Right);
        }
        // QLatin1String compares the characters, not the pointers. Only the description wraps and
        // grows, so a long one makes its row taller while the other columns stay on one line.
        if (QLatin1String(k.campo) == QLatin1String("DESCRICAO")) {
            d->SetWordWrap(true);
            d->SetStretch(true);
        }
        x += k.largura;
    }

    // Group footer: the remarks.
    TReportBand* rodape = b.grupo->FooterBand();
    // Both frames run from 5.5 to 39.5, which the height of 40 just encloses.
    rodape->SetHeight(40);
    Texto(rodape, 0, 2, 80, QStringLiteral("Dados Adicionais"), 7, true);
    Caixa(rodape, 0, 5.5, 125, 34);
    Texto(rodape, 0.8, 6, 100, QStringLiteral("INFORMAÇÔES COMPLEMENTARES"), 5);
    auto* infCpl = new TReportDBMemo(rodape);
    infCpl->SetName(QStringLiteral("INFORMACOES_COMPLEMENTARES"));
    infCpl->SetBounds(0.8, 9, 123.4, 30);
    infCpl->SetDataSet(nf);
    infCpl->SetDataField(QStringLiteral("INFORMACOES_COMPLEMENTARES"));
    // The memo keeps its height of 30, from 9 to 39, and so stays inside the fixed frame whatever
    // the length of the remarks. The tax authority's memo below follows the same rule.
    infCpl->SetStretch(false);
    infCpl->Font().Size = 6.5;
    Caixa(rodape, 125, 5.5, kLargura - 125, 34);
    Texto(rodape, 125.8, 6, 60, QStringLiteral("RESERVADO AO FISCO"), 5);
    auto* fisco = new TReportDBMemo(rodape);
    fisco->SetName(QStringLiteral("INFORMACOES_ADICIONAIS_FISCO"));
    fisco->SetBounds(125.8, 9, kLargura - 127.4, 30);
    fisco->SetDataSet(nf);
    fisco->SetDataField(QStringLiteral("INFORMACOES_ADICIONAIS_FISCO"));
    fisco->SetStretch(false);
    fisco->Font().Size = 6.5;
    return b;
}

} // namespace kaldo
