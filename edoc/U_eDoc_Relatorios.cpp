// The centre's conference reports: the NF-e DANFE (shared layout), the NFS-e
// document, the DACTE of regular and manual CT-e; their band handlers, the
// logos loaded once per image, and the access-key menu of the key labels.
#include "edoc/U_eDoc.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "edoc/nfe/U_DanfeConferencia.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/ui/ui.h"

#include <QCursor>
#include <QImage>

namespace kaldo {

using namespace vcl;

namespace {

// 210 mm of paper less two margins of 6.35 mm gives 197.3. The boxes at the right edge take their
// width from it, so it must change together with SetMargins in NovoRelatorio.
constexpr double kLargura = 197.3;   // A4 less the margins

// Gives the reports of this unit the same paper, margins and screen output. The form owns the
// report, so nothing here deletes it.
TReport* NovoRelatorio(TF_eDoc* f, const QString& nome, const QString& titulo, TDataSet* ds) {
    auto* r = new TReport(f);
    r->SetName(nome);
    r->SetPaperSize(TPaperSize::A4);
    r->SetOrientation(TPageOrientation::Portrait);
    r->SetMargins(6.35, 6.35, 6.35, 6.35);
    r->SetTitle(titulo);
    r->SetDataSet(ds);
    r->SetDeviceType(TReportDevice::Screen);
    r->SetShowPrintDialog(false);
    return r;
}

// The height follows the font: half the point size in millimetres, so 12 points get 6 mm. A point
// is about 0.35 mm, which leaves some room above and below the letters.
TReportLabel* Texto(TReportContainer* c, double l, double t, double w, const QString& texto, double tamanho,
                    bool negrito = false, const QString& nome = QString()) {
    auto* r = new TReportLabel(c);
    r->SetBounds(l, t, w, tamanho * 0.5);
    r->SetCaption(texto);
    r->Font().Size = tamanho;
    r->Font().Bold = negrito;
    if (!nome.isEmpty()) r->SetName(nome);
    return r;
}

// The component takes the field's name unless nome gives another. That is needed where one field
// is shown twice in a band, as DESCRICAO is in the documents of the DACTE.
TReportDBText* Dado(TReportContainer* c, TDataSet* ds, double l, double t, double w, const char* campo, double tamanho = 7,
                    const char* formato = nullptr, const char* nome = nullptr) {
    auto* r = new TReportDBText(c);
    r->SetBounds(l, t, w, tamanho * 0.5);
    r->SetDataSet(ds);
    r->SetDataField(QString::fromLatin1(campo));
    r->SetName(QString::fromLatin1(nome ? nome : campo));
    r->Font().Size = tamanho;
    // A display format also means right alignment, so amounts line up at the decimal comma. Dates
    // and texts are passed without one and stay at the left.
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

// A caption above its field, framed.
void Celula(TReportContainer* c, TDataSet* ds, double l, double t, double w, const char* titulo, const char* campo,
            const char* formato = nullptr) {
    // The frame is 8 mm high, so rows are laid 8 mm apart, as at 4 and 12 in the NFS-e header.
    // Inside it the 5 point caption runs from 0.4 to 2.9 mm and the 7 point field from 3.8 to 7.3
    // mm.
    Caixa(c, l, t, w, 8);
    Texto(c, l + 0.8, t + 0.4, w - 1.6, QString::fromUtf8(titulo), 5);
    // A null field name leaves the box with its caption alone.
    if (campo) Dado(c, ds, l + 0.8, t + 3.8, w - 1.6, campo, 7, formato);
}

// The three conference captions at the right of a page header.
void Legendas(TReportContainer* c, double l, TReportLabel*& a, TReportLabel*& b, TReportLabel*& d) {
    // The labels go back through the reference parameters because legendasConferencia rewrites
    // their captions later, when it is known whether the document is cancelled.
    a = Texto(c, l, 2, 40, QStringLiteral("Documento"), 12, true, QStringLiteral("ppLabel75"));
    b = Texto(c, l, 8.5, 40, QStringLiteral("para"), 12, true, QStringLiteral("ppLabel76"));
    d = Texto(c, l, 15, 40, QString::fromUtf8("Conferência"), 12, true, QStringLiteral("ppLabel77"));
    for (TReportLabel* x : {a, b, d}) x->SetAlignment(TTextAlign::Center);
}

// The logo of an image once for the centre's life, only while it shows.
void CarregaLogo(TReportImage* imagem) {
    // The tag marks an image that has had its turn. A hidden image leaves here unmarked, so it can
    // still load its logo at a later print when it is shown.
    if (!imagem->Visible() || imagem->Tag() != 0) return;
    // Marked before the attempt, so a missing or failing logo is not looked for again at the next
    // print.
    imagem->SetTag(1);
    try {
        // No logo leaves the image empty. A failure is swallowed as well, since the report can be
        // printed without it.
        if (auto logo = LogotipoEmpresa()) imagem->SetPicture(*logo);
    } catch (const Exception&) {
    }
}

// Serves both CT-e reports: :manual at 1 selects the ids of key 25, any other value, null
// included, those of key 5. It must be set and the key filled before opening. The parties are
// joined from the left, so a CT-e lacking one of them still prints with that box empty.
const char* kDacte = R"(SELECT c.id_cte, c.numero_documento, c.serie, c.chave_acesso, c.data_emissao, c.cfop, c.natureza_operacao,
       concat(c.municipio_inicio, ' - ', c.uf_inicio) origem, concat(c.municipio_fim, ' - ', c.uf_fim) destino,
       c.produto_predominante, c.base_icms, c.perc_icms, c.valor_icms, c.valor_total_carga, c.valor_receber,
       c.valor_prestacao_servico_total, c.valor_original_fatura valor_documento_substituto,
       e.razao_social emitente, KALDO.FORMATA_CNPJ(KALDO.SO_NUMERO(e.cgc)) cnpj_emitente,
       concat(e.cidade, ' - ', e.uf) cidade_emitente,
       rem.razao_social remetente, KALDO.FORMATA_CNPJ(rem.cpf_cnpj) cnpj_remetente,
       des.razao_social destinatario, KALDO.FORMATA_CNPJ(des.cpf_cnpj) cnpj_destinatario,
       tom.razao_social tomador, KALDO.FORMATA_CNPJ(tom.cpf_cnpj) cnpj_tomador,
       substr(KALDO_NFE.DESCRICAO_SITUACAO(c.situacao), 1, 100) situacao_cte
  FROM KALDO_FIS.CTE c
  LEFT JOIN KALDO_FIS.EMPRESA e ON e.codigo_empresa = c.codigo_empresa
  LEFT JOIN KALDO_VEN.ENTIDADE rem ON rem.id_entidade = c.remetente_id_entidade
  LEFT JOIN KALDO_VEN.ENTIDADE des ON des.id_entidade = c.destinatario_id_entidade
  LEFT JOIN KALDO_VEN.ENTIDADE tom ON tom.id_entidade = c.tomador_id_entidade
 WHERE c.id_cte IN (SELECT numero FROM KALDO.CLAUSULA_IN
                     WHERE chave = CASE WHEN CAST(:manual AS numeric) = 1 THEN 25 ELSE 5 END)
 ORDER BY c.numero_documento, c.id_cte)";

// The number of an NF-e stands at positions 26 to 34 of its access key, and the cast to numeric
// drops the leading zeros: '000001234' prints as NF 1234. A document without a key prints as
// series/number, and the CPF or CNPJ beside it is the sender's, taken from the CT-e.
const char* kDocDacte = R"(SELECT d.id_cte_documento, d.chave_acesso chave,
       CASE WHEN d.chave_acesso IS NOT NULL
            THEN concat('CHAVE: ', d.chave_acesso, ' NF ', CAST(CAST(substr(d.chave_acesso, 26, 9) AS numeric) AS text))
            ELSE concat(d.serie, '/', d.numero_documento) END descricao,
       CASE WHEN d.chave_acesso IS NULL THEN KALDO.FORMATA_CNPJ(rem.cpf_cnpj) END cpf_emitente
  FROM KALDO_FIS.CTE_DOCUMENTO d
  JOIN KALDO_FIS.CTE c ON c.id_cte = d.id_cte
  LEFT JOIN KALDO_VEN.ENTIDADE rem ON rem.id_entidade = c.remetente_id_entidade
 WHERE d.id_cte = :id_cte
 ORDER BY d.id_cte_documento)";

// The left join keeps a component whose type is not registered: its value prints without a
// description, and the lines still account for the amounts.
const char* kServicoDacte = R"(SELECT s.id_cte_servico_componente, t.descricao, s.valor
  FROM KALDO_FIS.CTE_SERVICO_COMPONENTE s
  LEFT JOIN KALDO_FIS.CTE_COMPONENTE_TRANSPORTE t ON t.id_cte_componente_transporte = s.id_cte_componente_transporte
 WHERE s.id_cte = :id_cte
 ORDER BY s.id_cte_servico_componente)";

// The grouping folds identical vehicle rows into one line. The descending type puts '00', the
// trailers, after the numbered traction types. A code outside the list leaves tipo_rodado null
// while tipo_veiculo still says 'Tração'.
const char* kDacteTransportador = R"(SELECT v.id_cte,
       CASE WHEN v.tipo_rodado = '00' THEN 'Reboque' ELSE 'Tração' END tipo_veiculo,
       CASE v.tipo_rodado WHEN '00' THEN 'Não Aplicável' WHEN '01' THEN 'Truck' WHEN '02' THEN 'Toco'
                          WHEN '03' THEN 'Cavalo Mecânico' WHEN '04' THEN 'VAN' WHEN '05' THEN 'Utilitário'
                          WHEN '06' THEN 'Outros' END tipo_rodado,
       v.placa placa_veiculo, v.uf, v.rntrc_proprietario
  FROM KALDO_FIS.CTE_VEICULO v
 WHERE v.id_cte = :id_cte
 GROUP BY v.id_cte, v.tipo_rodado, v.placa, v.uf, v.rntrc_proprietario
 ORDER BY v.id_cte, v.tipo_rodado DESC, v.placa, v.uf, v.rntrc_proprietario)";

} // namespace

// Builds everything once, queries before the layouts that bind to them. The tab sheets and DS_NFe
// must exist by then, as the key labels attach to them. The detail queries are left closed here;
// the band handlers open them for the document being printed.
void TF_eDoc::montarRelatorios() {
    // NF-e: the shared conference layout over the notes of key 5.
    Q_DanfeConferencia = Consulta(this, QStringLiteral("Q_DanfeConferencia"),
                                  QStringLiteral("SELECT ") + DanfeConferenciaColunas() +
                                      QStringLiteral("\n WHERE D.ID_NOTA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 5)"
                                                     "\n ORDER BY V.NUMERO_DOCUMENTO, V.ID_NOTA_FISCAL"));
    // Used by the DANFE and the NFS-e alike, as is the invoice query below, so each holds the rows
    // of one note at a time and is opened again by whichever report is printing. The cast gives
    // the layout a unit value it can format as a number.
    Q_DanfeConferenciaItem = Consulta(this, QStringLiteral("Q_DanfeConferenciaItem"), QStringLiteral(R"(SELECT I.*, D.*, CAST(I.VALOR_UNITARIO AS numeric) VALOR_UNITARIO_NUMERICO
  FROM KALDO_NFE.VW_ITEM_NFE2 I
  JOIN KALDO_NFE.VW_ITEM_NFE2_DANFE D ON D.ID_ITEM = I.ID_ITEM_NOTA
 WHERE I.ID_NOTA_FISCAL = :id_nota_fiscal
 ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA)"));
    // Instalments of zero or null value are left out. The cast to date removes the time, which
    // would otherwise be shown with the due date.
    Q_DanfeConferenciaFatura = Consulta(this, QStringLiteral("Q_DanfeConferenciaFatura"), QStringLiteral(R"(SELECT F.NUMERO_FATURA "NDUP", F.VALOR "VDUP", CAST(F.VENCIMENTO AS date) DATA_VENCIMENTO
  FROM KALDO_NFE.VW_FATURA2 F
 WHERE F.ID_NOTA_FISCAL = :id_nota_fiscal
   AND F.VALOR > 0
 ORDER BY F.VENCIMENTO, F.NUMERO_FATURA)"));
    Relatorio = NovoRelatorio(this, QStringLiteral("Relatorio"), QStringLiteral("DANFE"), Q_DanfeConferencia);
    Relatorio->BeforePrint = [this](TReportBody* s) { RelatorioBeforePrint(s); };
    {
        const TDanfeConferencia b =
            MontaDanfeConferencia(Relatorio, Q_DanfeConferencia, Q_DanfeConferenciaItem, Q_DanfeConferenciaFatura);
        // The shared layout creates the image; keeping the pointer lets RelatorioBeforePrint load
        // the logo into it at print time.
        ppImage1 = b.logo;
        ppImage1->SetName(QStringLiteral("ppImage1"));
        // The captions take the middle of the header, left of the number box.
        Legendas(b.cabecalho, 104, ppLabel75, ppLabel76, ppLabel77);
        // The invoices print inside the group header, so they must be those of the new note before
        // the band is laid out. A parameter takes effect at opening, hence close, set, open.
        b.grupo->HeaderBand()->BeforePrint = [this](TReportBand*, bool&) {
            Q_DanfeConferenciaFatura->Close();
            Q_DanfeConferenciaFatura->ParamByName(QStringLiteral("id_nota_fiscal"))
                .SetValue(Q_DanfeConferencia->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->Value());
            Q_DanfeConferenciaFatura->Open();
        };
        // The items are opened at the detail band, after the header has been printed with the same
        // current note.
        b.detalhe->BeforePrint = [this](TReportBand*, bool&) {
            Q_DanfeConferenciaItem->Close();
            Q_DanfeConferenciaItem->ParamByName(QStringLiteral("id_nota_fiscal"))
                .SetValue(Q_DanfeConferencia->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->Value());
            Q_DanfeConferenciaItem->Open();
        };
    }

    // NFS-e: one page per note with its services and duplicates.
    Q_DanfeConferenciaNFSe = Consulta(this, QStringLiteral("Q_DanfeConferenciaNFSe"), QStringLiteral(R"(SELECT V.ID_NOTA_FISCAL, V.NUMERO_DOCUMENTO, V.SERIE, V.NOME_DEST, V.MUNICIPIO_DEST, V.UF_DEST, V.VALOR_TOTAL,
       KALDO.FORMATA_CNPJ(V.CNPJ_CPF_DEST) CNPJ_CPF_DESTINATARIO, CAST(V.DATA_EMISSAO AS date) DATA_EMISSAO_NOTA,
       D.FANTASIA_EMIT, concat(D.LOGRADOURO_EMIT, ' ', D.NUMERO_EMIT, '  ', D.BAIRRO_EMIT) ENDERECO_REMETENTE,
       V.MUNICIPIO_EMIT, KALDO.FORMATA_CNPJ(V.CNPJ_EMIT) CNPJ_EMITENTE
  FROM KALDO_NFE.VW_NFE2 V
  JOIN KALDO_NFE.VW_NFE2_DANFE D ON D.ID_NOTA = V.ID_NOTA_FISCAL
 WHERE V.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 5)
 ORDER BY V.NUMERO_DOCUMENTO, V.ID_NOTA_FISCAL)"));
    // Repeats the arrangement of the DANFE on its own note query. It also reads key 5, so that key
    // decides the notes of both reports.
    RelatorioNFSe = NovoRelatorio(this, QStringLiteral("RelatorioNFSe"), QStringLiteral("NFS-e"), Q_DanfeConferenciaNFSe);
    RelatorioNFSe->BeforePrint = [this](TReportBody* s) { RelatorioNFSeBeforePrint(s); };
    {
        TDataSet* n = Q_DanfeConferenciaNFSe;
        // The issuer's block sits in the page header and therefore repeats when the services of a
        // note run over to another page.
        auto* cab = new TReportBand(RelatorioNFSe, TBandKind::PageHeader);
        cab->SetHeight(28);
        ppImage5 = new TReportImage(cab);
        ppImage5->SetName(QStringLiteral("ppImage5"));
        ppImage5->SetBounds(0, 0, 27, 25);
        ppImage5->SetStretch(true);
        Caixa(cab, 0, 0, 100, 26);
        Dado(cab, n, 29, 2, 70, "FANTASIA_EMIT", 11)->Font().Bold = true;
        Dado(cab, n, 29, 9, 70, "ENDERECO_REMETENTE", 8);
        Dado(cab, n, 29, 14, 70, "MUNICIPIO_EMIT", 8);
        Dado(cab, n, 29, 19, 70, "CNPJ_EMITENTE", 8);
        // The second set of captions has its own members; legendasConferencia keeps them in step
        // with those of the DANFE.
        Legendas(cab, 104, ppLabel75NFSe, ppLabel76NFSe, ppLabel77NFSe);
        Caixa(cab, 147, 0, kLargura - 147, 26);
        Texto(cab, 150, 3, 45, QStringLiteral("NFS-e"), 10, true);
        Texto(cab, 150, 10, 8, QStringLiteral("No."), 8, true);
        Dado(cab, n, 159, 10, 37, "NUMERO_DOCUMENTO", 8);
        Texto(cab, 150, 16, 10, QString::fromUtf8("Série:"), 8, true);
        Dado(cab, n, 161, 16, 35, "SERIE", 8);
        auto* grupo = new TReportGroup(RelatorioNFSe);
        // The query returns rows ordered by number and then by id, so two notes with the same
        // number in different series still break into separate groups and pages.
        grupo->SetBreakName(QStringLiteral("ID_NOTA_FISCAL"));
        grupo->SetNewPage(true);
        TReportBand* g = grupo->HeaderBand();
        g->SetName(QStringLiteral("ppGroupHeaderBand9"));
        g->BeforePrint = [this](TReportBand* s, bool& p) { ppGroupHeaderBand9BeforePrint(s, p); };
        Texto(g, 0, 0.5, 80, QStringLiteral("Tomador do Serviço"), 7, true);
        // The three boxes of a row fill the printable width: 112 + 50 + 35.3 = 197.3, and below
        // them 137 + 25 + 35.3. Changing one width means moving its neighbours.
        Celula(g, n, 0, 4, 112, "NOME/RAZÃO SOCIAL", "NOME_DEST");
        Celula(g, n, 112, 4, 50, "CNPJ/CPF", "CNPJ_CPF_DESTINATARIO");
        Celula(g, n, 162, 4, kLargura - 162, "DATA DA EMISSÃO", "DATA_EMISSAO_NOTA");
        Celula(g, n, 0, 12, 137, "MUNICÍPIO", "MUNICIPIO_DEST");
        Celula(g, n, 137, 12, 25, "UF", "UF_DEST");
        Celula(g, n, 162, 12, kLargura - 162, "VALOR TOTAL", "VALOR_TOTAL", "#,0.00");
        // Placed at 21 mm because the second row of boxes ends at 20. A sub-report grows with its
        // rows, so 1 mm is just its starting height.
        auto* fatura = new TReportSubReport(g);
        fatura->SetName(QStringLiteral("ppFaturaNFSe"));
        fatura->SetBounds(0, 21, 100, 1);
        TChildReport* fr = fatura->ChildReport();
        fr->SetDataSet(Q_DanfeConferenciaFatura);
        // A note without instalments prints neither the lines nor the "Fatura" headings, because
        // these belong to the child report.
        fr->SetPrintIfEmpty(false);
        auto* ft = new TReportBand(fr, TBandKind::Title);
        ft->SetHeight(4);
        Texto(ft, 0, 0, 30, QStringLiteral("Fatura"), 6, true);
        Texto(ft, 32, 0, 30, QStringLiteral("Data Vencimento"), 6, true);
        Texto(ft, 64, 0, 30, QStringLiteral("Valor"), 6, true)->SetAlignment(TTextAlign::Right);
        auto* fd = new TReportBand(fr, TBandKind::Detail);
        fd->SetHeight(3.8);
        Dado(fd, Q_DanfeConferenciaFatura, 0, 0, 30, "NDUP", 6.5, nullptr, "NDUP_NFSE");
        Dado(fd, Q_DanfeConferenciaFatura, 32, 0, 30, "DATA_VENCIMENTO", 6.5, nullptr, "DATA_VENCIMENTO_NFSE");
        Dado(fd, Q_DanfeConferenciaFatura, 64, 0, 30, "VDUP", 6.5, "#,0.00", "VDUP_NFSE");
        g->SetHeight(24);
        auto* det = new TReportBand(RelatorioNFSe, TBandKind::Detail);
        det->SetName(QStringLiteral("ppDetailBand19"));
        det->SetHeight(2);
        // The handler has to run before the band is laid out, since the sub-report in it reads the
        // item query that the handler fills.
        det->BeforePrint = [this](TReportBand* s, bool& p) { ppDetailBand19BeforePrint(s, p); };
        auto* itens = new TReportSubReport(det);
        itens->SetName(QStringLiteral("ppItensNFSe"));
        itens->SetBounds(0, 0, kLargura, 1);
        TChildReport* ir = itens->ChildReport();
        ir->SetDataSet(Q_DanfeConferenciaItem);
        auto* it = new TReportBand(ir, TBandKind::Title);
        it->SetHeight(8);
        Texto(it, 0, 0, 80, QString::fromUtf8("Discriminação dos Serviços"), 7, true);
        Texto(it, 0, 4, 20, QStringLiteral("Código"), 6, true);
        Texto(it, 22, 4, 120, QString::fromUtf8("Descrição"), 6, true);
        Texto(it, 145, 4, 20, QStringLiteral("Qtd."), 6, true)->SetAlignment(TTextAlign::Right);
        Texto(it, 167, 4, 30, QStringLiteral("Vlr. Total"), 6, true)->SetAlignment(TTextAlign::Right);
        // The columns start at the same positions as the headings of the band above: 0, 22, 145
        // and 167.
        auto* id = new TReportBand(ir, TBandKind::Detail);
        id->SetHeight(4);
        Dado(id, Q_DanfeConferenciaItem, 0, 0, 20, "CODIGO_PRODUTO", 6.5, nullptr, "CODIGO_SERVICO");
        Dado(id, Q_DanfeConferenciaItem, 22, 0, 120, "DESCRICAO", 6.5, nullptr, "DESCRICAO_SERVICO");
        Dado(id, Q_DanfeConferenciaItem, 145, 0, 20, "QUANTIDADE", 6.5, "#,0.00", "QUANTIDADE_SERVICO");
        Dado(id, Q_DanfeConferenciaItem, 167, 0, 30, "TOTAL_ITEM", 6.5, "#,0.00", "TOTAL_SERVICO");
    }

    // CT-e: DacteConferencia (key 5) and ppRCT (manual CT-e, key 25) on one query.
    Q_DacteConferencia = Consulta(this, QStringLiteral("Q_DacteConferencia"), QString::fromUtf8(kDacte));
    // The three detail queries take :id_cte from the current CT-e. ppHeaderBand1BeforePrint opens
    // the documents and services, ppDetailBand4BeforePrint the vehicles.
    Q_DocDacte = Consulta(this, QStringLiteral("Q_DocDacte"), QString::fromUtf8(kDocDacte));
    Q_ServicoDacte = Consulta(this, QStringLiteral("Q_ServicoDacte"), QString::fromUtf8(kServicoDacte));
    Q_DacteTransportador = Consulta(this, QStringLiteral("Q_DacteTransportador"), QString::fromUtf8(kDacteTransportador));
    // Lays the same DACTE into either report, so a change of layout reaches both. The logo and the
    // page label come back by reference because the handlers need them later; the band names
    // differ by report and are passed in.
    auto dacte = [this](TReport* r, TReportImage*& logo, const QString& nomeLogo, TReportLabel*& pagina, const QString& nomeCab,
                        const QString& nomeDet, const QString& nomeVei) {
        TDataSet* c = Q_DacteConferencia;
        // One CT-e a page: its head in the group header.
        auto* grupo = new TReportGroup(r);
        grupo->SetBreakName(QStringLiteral("ID_CTE"));
        grupo->SetNewPage(true);
        TReportBand* cab = grupo->HeaderBand();
        cab->SetName(nomeCab);
        cab->SetHeight(44);
        // Both reports share this handler, which tells them apart by the report its band belongs
        // to.
        cab->BeforePrint = [this](TReportBand* s, bool& p) { ppHeaderBand1BeforePrint(s, p); };
        logo = new TReportImage(cab);
        logo->SetName(nomeLogo);
        logo->SetBounds(0, 0, 27, 25);
        logo->SetStretch(true);
        Caixa(cab, 0, 0, 120, 26);
        Dado(cab, c, 29, 2, 90, "EMITENTE", 10)->Font().Bold = true;
        Dado(cab, c, 29, 9, 90, "CNPJ_EMITENTE", 8);
        Dado(cab, c, 29, 14, 90, "CIDADE_EMITENTE", 8);
        Caixa(cab, 122, 0, kLargura - 122, 26);
        Texto(cab, 125, 2, 70, QStringLiteral("DACTE"), 11, true);
        Texto(cab, 125, 8, 12, QStringLiteral("Número"), 6);
        Dado(cab, c, 125, 11, 25, "NUMERO_DOCUMENTO", 8, nullptr, "NUMERO_CTE");
        Texto(cab, 152, 8, 12, QString::fromUtf8("Série"), 6);
        Dado(cab, c, 152, 11, 12, "SERIE", 8, nullptr, "SERIE_CTE");
        Texto(cab, 166, 8, 20, QStringLiteral("Folha"), 6);
        // "1/1" is a placeholder; the header's handler writes the number before the band prints.
        pagina = Texto(cab, 166, 11, 20, QStringLiteral("1/1"), 8, false, QStringLiteral("ppLabelPagina"));
        Texto(cab, 125, 17, 60, QStringLiteral("Chave de Acesso"), 6);
        Dado(cab, c, 125, 20, kLargura - 127, "CHAVE_ACESSO", 6.5, nullptr, "CHAVE_CTE");
        Celula(cab, c, 0, 27, 98, "REMETENTE", "REMETENTE");
        Celula(cab, c, 98, 27, kLargura - 98, "DESTINATÁRIO", "DESTINATARIO");
        Celula(cab, c, 0, 35, 66, "TOMADOR DO SERVIÇO", "TOMADOR");
        Celula(cab, c, 66, 35, 66, "INÍCIO DA PRESTAÇÃO", "ORIGEM");
        Celula(cab, c, 132, 35, kLargura - 132, "TÉRMINO DA PRESTAÇÃO", "DESTINO");
        // The amounts, with "#,0.00".
        auto* val = new TReportBand(r, TBandKind::Detail);
        val->SetHeight(18);
        // A quarter of the width, about 49.3 mm, so four boxes fill a row whatever the margins
        // are.
        const double c7 = kLargura / 4;
        Celula(val, c, 0, 1, c7, "BASE DE CÁLCULO", "BASE_ICMS", "#,0.00");
        Celula(val, c, c7, 1, c7, "ALÍQ. ICMS", "PERC_ICMS", "#,0.00");
        Celula(val, c, 2 * c7, 1, c7, "VALOR DO ICMS", "VALOR_ICMS", "#,0.00");
        Celula(val, c, 3 * c7, 1, c7, "VALOR TOTAL DA CARGA", "VALOR_TOTAL_CARGA", "#,0.00");
        Celula(val, c, 0, 9, c7, "VALOR DOC. SUBSTITUTO", "VALOR_DOCUMENTO_SUBSTITUTO", "#,0.00");
        Celula(val, c, c7, 9, c7, "VALOR A RECEBER", "VALOR_RECEBER", "#,0.00");
        Celula(val, c, 2 * c7, 9, c7, "VALOR TOTAL DO SERVIÇO", "VALOR_PRESTACAO_SERVICO_TOTAL", "#,0.00");
        Celula(val, c, 3 * c7, 9, c7, "PRODUTO PREDOMINANTE", "PRODUTO_PREDOMINANTE");
        // The service components.
        auto* serv = new TReportSubReport(val);
        // Starts half a millimetre under the second row of boxes, which ends at 9 + 8 = 17.
        serv->SetBounds(0, 17.5, kLargura, 0.5);
        TChildReport* sr = serv->ChildReport();
        sr->SetDataSet(Q_ServicoDacte);
        sr->SetPrintIfEmpty(false);
        auto* sd = new TReportBand(sr, TBandKind::Detail);
        sd->SetHeight(3.8);
        Dado(sd, Q_ServicoDacte, 0, 0, 80, "DESCRICAO", 6.5, nullptr, "DESCRICAO_SERVICO");
        Dado(sd, Q_ServicoDacte, 80, 0, 30, "VALOR", 6.5, "#,0.00", "VALOR_SERVICO");
        // The documents of the CT-e: key lines or series/number with the issuer's CPF.
        auto* doc = new TReportBand(r, TBandKind::Detail);
        doc->SetHeight(5);
        Texto(doc, 0, 0.5, 80, QStringLiteral("Documentos Originários"), 7, true);
        auto* docs = new TReportSubReport(doc);
        docs->SetBounds(0, 4.5, kLargura, 0.5);
        TChildReport* dr = docs->ChildReport();
        dr->SetDataSet(Q_DocDacte);
        dr->SetPrintIfEmpty(false);
        auto* dd = new TReportBand(dr, TBandKind::Detail);
        dd->SetName(nomeDet);
        dd->SetHeight(3.8);
        auto* descricao = Dado(dd, Q_DocDacte, 0, 0, 100, "DESCRICAO", 6.5, nullptr, "ppDBDocumentoDescricao");
        auto* cpf = Dado(dd, Q_DocDacte, 102, 0, 50, "CPF_EMITENTE", 6.5, nullptr, "ppDBcpfEmitente");
        // Same field and same place as descricao, but 150 mm wide instead of 100: a line with the
        // 44-digit key needs the space that the CPF column takes otherwise. The two must not be
        // visible together.
        auto* chave = Dado(dd, Q_DocDacte, 0, 0, 150, "DESCRICAO", 6.5, nullptr, "ppDBChave");
        dd->BeforePrint = [this, descricao, cpf, chave](TReportBand*, bool&) {
            // Decided anew for each document line, because one CT-e may mix documents with and
            // without a key. All three visibilities are set in both cases, or a line would inherit
            // the state of the one before.
            const bool comChave = !Q_DocDacte->FieldByName(QStringLiteral("CHAVE"))->IsNull();
            descricao->SetVisible(!comChave);
            cpf->SetVisible(!comChave);
            chave->SetVisible(comChave);
        };
        // The vehicles.
        auto* vei = new TReportBand(r, TBandKind::Detail);
        vei->SetName(nomeVei);
        vei->SetHeight(9);
        vei->BeforePrint = [this](TReportBand* s, bool& p) { ppDetailBand4BeforePrint(s, p); };
        Texto(vei, 0, 0.5, 60, QString::fromUtf8("Veículos"), 7, true);
        const char* titulos[] = {"TIPO", "RODADO", "PLACA", "UF", "RNTRC"};
        // Headings and fields share these positions, which keeps the columns aligned. titulos, xs
        // and campos run in parallel: a new column needs an entry in all three and a higher limit
        // in both loops.
        const double xs[] = {0, 30, 70, 100, 115};
        for (int i = 0; i < 5; ++i) Texto(vei, xs[i], 4, 28, QString::fromUtf8(titulos[i]), 6, true);
        auto* veiculos = new TReportSubReport(vei);
        veiculos->SetBounds(0, 8, kLargura, 1);
        TChildReport* vr = veiculos->ChildReport();
        vr->SetDataSet(Q_DacteTransportador);
        vr->SetPrintIfEmpty(false);
        auto* vd = new TReportBand(vr, TBandKind::Detail);
        vd->SetHeight(3.8);
        const char* campos[] = {"TIPO_VEICULO", "TIPO_RODADO", "PLACA_VEICULO", "UF", "RNTRC_PROPRIETARIO"};
        for (int i = 0; i < 5; ++i) Dado(vd, Q_DacteTransportador, xs[i], 0, 28, campos[i], 6.5);
    };
    DacteConferencia = NovoRelatorio(this, QStringLiteral("DacteConferencia"), QStringLiteral("DACTE"), Q_DacteConferencia);
    // The lambda sets ppImageDacte and ppLabelPagina by reference, so it has to run before the
    // report is printed and its handlers use them.
    dacte(DacteConferencia, ppImageDacte, QStringLiteral("ppImageDacte"), ppLabelPagina, QStringLiteral("ppHeaderBand1"),
          QStringLiteral("ppDetailBand6"), QStringLiteral("ppDetailBand4"));
    // The capture is the form, not the image, so the pointer is read when the print starts.
    DacteConferencia->BeforePrint = [this](TReportBody*) { CarregaLogo(ppImageDacte); };
    // The second report moves through the same dataset as the first. What separates them is the
    // value of :manual at opening, so the query must be opened for the report about to print.
    ppRCT = NovoRelatorio(this, QStringLiteral("ppRCT"), QStringLiteral("DACTE"), Q_DacteConferencia);
    dacte(ppRCT, ppImage4, QStringLiteral("ppImage4"), ppLabelPaginaRCT, QStringLiteral("ppHeaderBand7"),
          QStringLiteral("ppDetailBand16"), QStringLiteral("ppDetailBand15"));
    ppRCT->BeforePrint = [this](TReportBody* s) { ppRCTBeforePrint(s); };

    // The access-key menu of the key labels.
    ppChaveAcesso = new TPopupMenu(this);
    ppChaveAcesso->SetName(QStringLiteral("ppChaveAcesso"));
    CopiarChaveAcesso1 = new TMenuItem(this);
    CopiarChaveAcesso1->SetName(QStringLiteral("CopiarChaveAcesso1"));
    CopiarChaveAcesso1->SetCaption(QStringLiteral("Copiar Chave Acesso"));
    CopiarChaveAcesso1->OnClick = Method(this, &TF_eDoc::CopiarChaveAcesso1Click);
    ppChaveAcesso->Items()->Add(CopiarChaveAcesso1);
    DBText4 = new TDBText(this);
    DBText4->SetName(QStringLiteral("DBText4"));
    DBText4->SetParent(TabSheetNFe);
    DBText4->SetAlign(alTop);
    DBText4->SetHeight(17);
    DBText4->Font()->SetStyle(TFontStyles() << fsBold);
    DBText4->SetDataSource(DS_NFe);
    DBText4->SetDataField(QStringLiteral("CHAVE_ACESSO"));
    DBText4->SetPopupMenu(ppChaveAcesso);
    // SetPopupMenu covers the right button; this handler opens the same menu with a plain click.
    DBText4->OnClick = Method(this, &TF_eDoc::DBText4Click);

    // The received document of an incoming note (its DF-e tab) and its stored XML.
    Q_NotasDestinadas = Consulta(this, QStringLiteral("Q_NotasDestinadas"), QStringLiteral(R"(SELECT 0 sel, ne.id_nota_fiscal, ne.codigo_empresa, ne.chave_acesso_nfe, ne.nota_entrada, ne.serie,
       CASE WHEN substr(ne.chave_acesso_nfe, 21, 2) = '57' THEN 'CTE' ELSE 'NFE' END especie,
       CASE WHEN EXISTS (SELECT 1 FROM KALDO_FIS.MDE_XMLNFE x WHERE x.chave = ne.chave_acesso_nfe) THEN 1 ELSE 0 END importada
  FROM KALDO_MAT.NOTA_ENTRADA ne
 WHERE ne.id_nota_fiscal = :id_nota_fiscal)"));
    // The query behind this source reads the document model at positions 21 and 22 of the access
    // key: '57' is a CT-e, and anything else, a missing key included, counts as NFE. It gives the
    // one incoming note named by :id_nota_fiscal.
    DS_NotasDestinadas = new TDataSource(this);
    DS_NotasDestinadas->SetName(QStringLiteral("DS_NotasDestinadas"));
    DS_NotasDestinadas->SetDataSet(Q_NotasDestinadas);
    // Asks for stored XML content as well as the key. A note can therefore show importada = 1,
    // which tests just the key, and still find no row here.
    Q_XMLMDeExportados = Consulta(this, QStringLiteral("Q_XMLMDeExportados"), QStringLiteral(R"(SELECT x.chave, x.arquivo_zip_nome, x.arquivo_xml
  FROM KALDO_FIS.MDE_XMLNFE x
 WHERE x.chave = :chave
   AND x.arquivo_xml IS NOT NULL)"));
    SalvarXMLDFe = new TSaveDialog(this);
    SalvarXMLDFe->SetName(QStringLiteral("SalvarXMLDFe"));
    DBText18 = new TDBText(this);
    DBText18->SetName(QStringLiteral("DBText18"));
    DBText18->SetParent(TabSheetDFe);
    DBText18->SetAlign(alTop);
    DBText18->SetHeight(17);
    DBText18->Font()->SetStyle(TFontStyles() << fsBold);
    DBText18->SetDataSource(DS_NotasDestinadas);
    DBText18->SetDataField(QStringLiteral("chave_acesso_nfe"));
    DBText18->SetPopupMenu(ppChaveAcesso);
    // Shares the click handler of DBText4, which passes the clicked label on to the menu.
    DBText18->OnClick = Method(this, &TF_eDoc::DBText4Click);
}

// Sets the captions for either state, because the labels keep their text from one print to the
// next: after a cancelled document a normal one needs "para" and "Conferência" back. A cancelled
// one reads "Documento", a blank line, "Cancelado". The labels must already have been built by
// montarRelatorios.
void TF_eDoc::legendasConferencia(bool cancelado) {
    for (auto [a, b, c] : {std::tuple{ppLabel75, ppLabel76, ppLabel77}, std::tuple{ppLabel75NFSe, ppLabel76NFSe, ppLabel77NFSe}}) {
        a->SetCaption(QStringLiteral("Documento"));
        b->SetCaption(cancelado ? QStringLiteral(" ") : QStringLiteral("para"));
        c->SetCaption(cancelado ? QStringLiteral("Cancelado") : QString::fromUtf8("Conferência"));
    }
}

// These three handlers run at each print, but CarregaLogo marks its image, so the logo is sought
// once for each report.
void TF_eDoc::RelatorioBeforePrint(TReportBody*) { CarregaLogo(ppImage1); }
void TF_eDoc::RelatorioNFSeBeforePrint(TReportBody*) { CarregaLogo(ppImage5); }
void TF_eDoc::ppRCTBeforePrint(TReportBody*) { CarregaLogo(ppImage4); }

// Brings documents and services to the CT-e whose page is starting. This must happen in the
// header, ahead of the detail bands whose sub-reports print those rows.
void TF_eDoc::ppHeaderBand1BeforePrint(TReportBand* Sender, bool&) {
    const Variant id = Q_DacteConferencia->FieldByName(QStringLiteral("ID_CTE"))->Value();
    for (TQuery* q : {Q_DocDacte, Q_ServicoDacte}) {
        q->Close();
        q->ParamByName(QStringLiteral("id_cte")).SetValue(id);
        q->Open();
    }
    // Goes up by one at each header and is not set back here, so the count continues from the
    // value it had when the print began: from 0, the third header shows "1/3".
    ++paginaDacte;
    // The manual report has its own label; writing to the other one would leave its page at "1/1".
    TReportLabel* pagina = Sender->ContainerReport() == ppRCT ? ppLabelPaginaRCT : ppLabelPagina;
    pagina->SetCaption(QStringLiteral("1/") + QString::number(paginaDacte));
}

// The vehicles are opened at their own band, still on the same current CT-e, and not together with
// the documents and services in the header.
void TF_eDoc::ppDetailBand4BeforePrint(TReportBand*, bool&) {
    Q_DacteTransportador->Close();
    Q_DacteTransportador->ParamByName(QStringLiteral("id_cte"))
        .SetValue(Q_DacteConferencia->FieldByName(QStringLiteral("ID_CTE"))->Value());
    Q_DacteTransportador->Open();
}

// Fills the invoice query shared with the DANFE from the NFS-e note instead. The close is needed
// even if the DANFE left it open, so that the new id is used.
void TF_eDoc::ppGroupHeaderBand9BeforePrint(TReportBand*, bool&) {
    Q_DanfeConferenciaFatura->Close();
    Q_DanfeConferenciaFatura->ParamByName(QStringLiteral("id_nota_fiscal"))
        .SetValue(Q_DanfeConferenciaNFSe->FieldByName(QStringLiteral("id_nota_fiscal"))->Value());
    Q_DanfeConferenciaFatura->Open();
}

// Same exchange for the items: the shared query now follows the NFS-e note, and the service lines
// print from it.
void TF_eDoc::ppDetailBand19BeforePrint(TReportBand*, bool&) {
    Q_DanfeConferenciaItem->Close();
    Q_DanfeConferenciaItem->ParamByName(QStringLiteral("id_nota_fiscal"))
        .SetValue(Q_DanfeConferenciaNFSe->FieldByName(QStringLiteral("id_nota_fiscal"))->Value());
    Q_DanfeConferenciaItem->Open();
}

void TF_eDoc::DBText4Click(TObject* Sender) {
    // A menu opened from code does not learn which control was clicked, so the label is recorded
    // here for CopiarChaveAcesso1Click. A sender that is not a control records null, which leads
    // to the key of Q_NFe.
    ppChaveAcesso->SetPopupComponent(dynamic_cast<TControl*>(Sender));
    // Popup expects screen coordinates, and the global cursor position already is in them.
    const QPoint p = QCursor::pos();
    ppChaveAcesso->Popup(p.x(), p.y());
}

void TF_eDoc::CopiarChaveAcesso1Click(TObject*) {
    // The label the menu was opened on gives the key it shows.
    if (ppChaveAcesso->PopupComponent() == DBText18 && Q_NotasDestinadas->Active()) {
        Clipboard()->SetAsText(Q_NotasDestinadas->FieldByName(QStringLiteral("chave_acesso_nfe"))->AsString());
        return;
    }
    // Serves DBText4, whose data source shows this same field, so the clipboard receives the key
    // of the current note.
    Clipboard()->SetAsText(Q_NFe->FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString());
}

} // namespace kaldo
