// After the close: the payment protocol of a closed note (one block per
// payable title, with the signature lines of reception, conference and
// authorization) and the reclassification the save posts to the webhooks API
// when the note's close or reopen moves composite-item stock.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/U_Preview.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "integrations/Webhooks.API.Reclassificacao.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/print/ReportPipeline.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The note's payable titles, direct ones and those of its instalments,
// without supplier advances, with the supplier, the payee's bank data and the
// note, by due date.
constexpr const char* kProtocolo = R"(WITH TITULOS AS (
  SELECT T.SEQUENCIAL_TITULO_PAGAR
    FROM KALDO_FIN.V_TITULO_PAGAR T
   WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
     AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
  UNION
  SELECT V.SEQUENCIAL_TITULO_PAGAR
    FROM KALDO_MAT.VENCIMENTOS_NOTA V
   WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)
SELECT /*PRG #1754*/ T.SEQUENCIAL_TITULO_PAGAR AS CHAVE, T.CODIGO_ESPECIE, T.NUMERO_TITULO AS TITULO, T.DATA_VENCIMENTO,
       T.DATA_EMISSAO, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.CODIGO_BANCO, T.NUMERO_TITULO_BANCO,
       KALDO.FORMATA_CNPJ(F.CGC) AS CNPJ_FORNECEDOR,
       CONCAT(F.CODIGO_FORNECEDOR, ' - ', F.RAZAO_SOCIAL) AS RAZAO_SOCIAL_FORNECEDOR,
       F.NOME_FANTASIA AS FANTASIA_FORNECEDOR,
       CONCAT(F.ENDERECO, ', ', F.NUMERO) AS ENDERECO_FORNECEDOR1,
       CONCAT('CEP ', F.CEP, ' - ', F.BAIRRO, ' - ', F.CIDADE, ' - ', F.UF) AS ENDERECO_FORNECEDOR2,
       NE.ESPECIE, NE.NOTA_ENTRADA, NE.DATA_ENTRADA AS DATA_ENTRADA_NOTA,
       CONCAT(C.SEQUENCIAL_CATEGORIA_ENTRADA, ' - ', C.DESCRICAO) AS CATEGORIA_NOTA,
       T.VALOR AS VALOR_TITULO, NE.VALOR_TOTAL AS VALOR_NOTA, T.OBSERVACAO,
       FAV.NOME_VENDEDOR AS NOME_VENDEDOR_FAV,
       CASE WHEN COALESCE(FAV.CODIGO_BANCO, 0) = 0 THEN NULL ELSE CONCAT(FAV.CODIGO_BANCO, ' - ', B.NOME) END AS BANCO_FAV,
       FAV.CODIGO_AGENCIA AS CODIGO_AGENCIA_FAV, FAV.DIGITO_AGENCIA AS DIGITO_AGENCIA_FAV,
       FAV.CONTA_CORRENTE_FORNECEDOR AS CONTA_CORRENTE_FORNECEDOR_FAV, FAV.DIGITO_CONTA_CORRENTE AS DIGITO_CONTA_CORRENTE_FAV
  FROM TITULOS X
  JOIN KALDO_FIN.V_TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR
  JOIN KALDO_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KALDO_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA
  JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
  LEFT JOIN KALDO_MAT.FORNECEDOR FAV ON FAV.CODIGO_FORNECEDOR = COALESCE(T.CODIGO_FAVORECIDO, NE.CODIGO_FORNECEDOR)
  LEFT JOIN KALDO_FIN.BANCO B ON B.CODIGO_BANCO = FAV.CODIGO_BANCO
 WHERE COALESCE(T.ORIGEM, ' ') <> 'A'
 ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR)";

// Two sections split by the semicolon: positive values and zero use the first, negative ones the
// second, in parentheses. So 1234.5 prints grouped with two decimals, and -1234.5 prints the same
// digits as (1,234.50), separators following the locale.
constexpr const char* kValor = "#,0.00;(#,0.00)";

} // namespace

// Sets up the query, the report layout and the click handlers that btnProtocoloClick relies on.
// Nothing is read here: the query gets its SQL but stays closed until a click binds the note's
// key. The query and the report are both created with the form as owner, so the lambdas that
// capture `this` belong to a report tied to the form they call.
void TF_Nota_Entrada_Detalhe_Novo::CriaProtocolo() {
    Q_Protocolo = Make<TQuery>(this, QStringLiteral("Q_Protocolo"));
    Q_Protocolo->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Protocolo->SQL().SetText(QString::fromUtf8(kProtocolo));

    ppProtocolo = new TReport(this);
    ppProtocolo->SetName(QStringLiteral("ppProtocolo"));
    ppProtocolo->SetPaperSize(TPaperSize::A4);
    ppProtocolo->SetOrientation(TPageOrientation::Portrait);
    ppProtocolo->SetMargins(6.35, 6.35, 6.35, 6.35);
    ppProtocolo->SetDeviceType(TReportDevice::Screen);
    ppProtocolo->SetTitle(QStringLiteral("Protocolo de Pagamento"));
    // The pipeline has to exist before the first `campo` call below, because that helper hands the
    // current value of ppBDEProtocolo to the field it creates.
    ppBDEProtocolo = ppProtocolo->PipelineFor(Q_Protocolo);
    ppProtocolo->SetPipeline(ppBDEProtocolo);
    // A second guard for the empty case: btnProtocoloClick already warns and leaves when the note
    // has no title to print.
    ppProtocolo->SetPrintIfEmpty(false);
    ppProtocolo->BeforePrint = [this](TReportBody* r) { ppProtocoloBeforePrint(r); };

    ppDetailBand1 = new TReportBand(ppProtocolo, TBandKind::Detail);
    ppDetailBand1->SetName(QStringLiteral("ppDetailBand1"));
    // The height lets three titles share a sheet: A4 is 297 mm high, the two 6.35 margins leave
    // 284.3, and 3 x 94.742 = 284.226. Raising it by even 0.1 would push the third block to the
    // next page.
    ppDetailBand1->SetHeight(94.742);
    // This handler runs for each title's band, so what it shows or hides can depend on the row the
    // pipeline stands on.
    ppDetailBand1->BeforePrint = [this](TReportBand* b, bool& imprime) { ppDetailBand1BeforePrint(b, imprime); };
    TReportBand* b = ppDetailBand1;

    // Draws a plain frame. Positions are measured from the container passed in, which is why the
    // same helpers can serve both the band and the bank region.
    auto caixa = [](TReportContainer* pai, double l, double t, double w, double h) {
        auto* s = new TReportShape(pai);
        s->SetShape(TShapeKind::Rectangle);
        s->SetBounds(l, t, w, h);
        return s;
    };
    auto linha = [](TReportContainer* pai, const char* nome, double l, double t, double w, TPenStyle estilo) {
        auto* s = new TReportShape(pai);
        s->SetName(QString::fromLatin1(nome));
        s->SetShape(TShapeKind::HorLine);
        s->SetPenStyle(estilo);
        s->SetBounds(l, t, w, 1);
        return s;
    };
    auto rotulo = [](TReportContainer* pai, const char* texto, double l, double t, double w, bool negrito = false, double tamanho = 8,
                     TTextAlign alinha = TTextAlign::Left) {
        return RotuloArial(pai, QString::fromUtf8(texto), l, t, w, negrito, tamanho, alinha);
    };
    // Creates a data field bound to a query column. The column name is also used to build the
    // component name ("ppDB" plus the column), so placing the same column twice in this report
    // would give two components one name.
    auto campo = [this](TReportContainer* pai, const char* nome, double l, double t, double w, const char* formato = "",
                        bool negrito = false, double tamanho = 8, TTextAlign alinha = TTextAlign::Left) {
        auto* d = new TReportDBText(pai);
        d->SetName(QStringLiteral("ppDB") + QString::fromLatin1(nome));
        d->SetPipeline(ppBDEProtocolo);
        d->SetDataField(QString::fromLatin1(nome));
        d->SetDisplayFormat(QString::fromLatin1(formato));
        // The height follows the font at half a millimetre per point: size 8 gives 4, size 12
        // gives 6 and size 14 gives 7. A larger font therefore needs a check against the frame
        // around it.
        d->SetBounds(l, t, w, tamanho * 0.5);
        d->SetAlignment(alinha);
        d->Font().Name = QStringLiteral("Arial");
        d->Font().Size = tamanho;
        d->Font().Bold = negrito;
        return d;
    };

    // The outer frame runs from 1 to 87. The signature captions start at 83 and are 4 high, so
    // they end exactly on its lower edge, and the cut line at 91 stays below it.
    caixa(b, 0, 1, 197, 86);
    rotulo(b, "Protocolo de Pagamento", 0, 3, 197, true, 12, TTextAlign::Center);
    caixa(b, 2, 10, 110, 7);
    rotulo(b, "Chave:", 4, 11.5, 14, true);
    campo(b, "CHAVE", 18, 11.5, 25);
    campo(b, "CODIGO_ESPECIE", 45, 11.5, 12);
    // Kept in a member because ppProtocoloBeforePrint picks its number mask later; the same goes
    // for ppDBTextNota further down.
    ppDBTextTitulo = campo(b, "TITULO", 58, 11.5, 50);
    caixa(b, 114, 10, 81, 7);
    rotulo(b, "Vencimento:", 116, 11.5, 22, true);
    campo(b, "DATA_VENCIMENTO", 140, 10.5, 52, "dd/mm/yyyy", true, 12);
    caixa(b, 2, 18, 110, 26);
    rotulo(b, "CNPJ:", 4, 19.5, 20, true);
    campo(b, "CNPJ_FORNECEDOR", 25, 19.5, 60);
    rotulo(b, "Fornecedor:", 4, 24.5, 20, true);
    campo(b, "RAZAO_SOCIAL_FORNECEDOR", 25, 24.5, 85);
    campo(b, "FANTASIA_FORNECEDOR", 25, 29.5, 85);
    campo(b, "ENDERECO_FORNECEDOR1", 25, 34.5, 85);
    campo(b, "ENDERECO_FORNECEDOR2", 25, 39.5, 85);
    caixa(b, 114, 18, 81, 26);
    // Rows of the right-hand box, printed in this order from top to bottom: caption, column and
    // display format.
    const struct {
        const char* texto;
        const char* campo;
        const char* formato;
    } direita[] = {{"Emissão:", "DATA_EMISSAO", "dd/mm/yyyy"},
                   {"Empresa:", "CODIGO_EMPRESA", ""},
                   {"Empresa Local", "CODIGO_EMPRESA_LOCAL", ""},
                   {"Banco:", "CODIGO_BANCO", ""},
                   {"Número Boleto:", "NUMERO_TITULO_BANCO", ""}};
    // Rows start at 19.5 and step by 5, so the fifth starts at 39.5 and ends at 43.5, just inside
    // the box that closes at 44. A sixth row would start at 44.5, outside it.
    double y = 19.5;
    for (const auto& d : direita) {
        rotulo(b, d.texto, 116, y, 26, true);
        campo(b, d.campo, 143, y, 50, d.formato);
        y += 5;
    }
    caixa(b, 2, 45, 193, 16);
    rotulo(b, "Nota Entrada:", 4, 46.5, 22, true);
    campo(b, "ESPECIE", 27, 46.5, 10);
    ppDBTextNota = campo(b, "NOTA_ENTRADA", 38, 46.5, 40);
    rotulo(b, "Data Entrada:", 82, 46.5, 22, true);
    campo(b, "DATA_ENTRADA_NOTA", 105, 46.5, 25, "dd/mm/yyyy");
    rotulo(b, "Categoria:", 4, 51.5, 22, true);
    campo(b, "CATEGORIA_NOTA", 27, 51.5, 85);
    rotulo(b, "Valor Nota:", 136, 46.5, 20, true);
    campo(b, "VALOR_NOTA", 155, 46.5, 38, kValor, false, 8, TTextAlign::Right);
    campo(b, "VALOR_TITULO", 137, 53, 56, kValor, true, 14, TTextAlign::Right);
    caixa(b, 2, 62, 110, 16);
    rotulo(b, "Observações", 4, 62.5, 40, true);
    auto* obs = new TReportDBMemo(b);
    obs->SetName(QStringLiteral("ppDBOBSERVACAO"));
    obs->SetPipeline(ppBDEProtocolo);
    obs->SetDataField(QStringLiteral("OBSERVACAO"));
    obs->SetBounds(4, 66.5, 106, 11);
    obs->Font().Name = QStringLiteral("Arial");
    obs->Font().Size = 8;
    // Without stretching, the memo keeps its 11 mm and ends at 77.5, inside the box that closes at
    // 78. A long note is cut instead of running into the signature lines or upsetting the three
    // blocks per page.
    obs->SetStretch(false);
    // Label and field are both kept so that ppDetailBand1BeforePrint can hide them together;
    // otherwise a caption would stand alone for a payee without a seller name.
    ppLabelVendedor = rotulo(b, "Vendedor:", 116, 62.5, 18, true);
    ppDBTextVendedor = campo(b, "NOME_VENDEDOR_FAV", 135, 62.5, 58);
    // The bank captions and fields sit in a region so that one visibility switch covers the whole
    // group. A bank field added directly to the band would keep printing when the region is
    // hidden.
    ppRegionBanco = new TReportRegion(b);
    ppRegionBanco->SetName(QStringLiteral("ppRegionBanco"));
    ppRegionBanco->SetBounds(114, 67, 81, 11);
    // Placed inside the region, from its corner.
    rotulo(ppRegionBanco, "Banco:", 2, 0.5, 12, true);
    campo(ppRegionBanco, "BANCO_FAV", 15, 0.5, 64);
    rotulo(ppRegionBanco, "Agência:", 2, 5.5, 14, true);
    campo(ppRegionBanco, "CODIGO_AGENCIA_FAV", 17, 5.5, 12);
    rotulo(ppRegionBanco, "Dígito:", 30, 5.5, 10, true);
    campo(ppRegionBanco, "DIGITO_AGENCIA_FAV", 41, 5.5, 4);
    rotulo(ppRegionBanco, "Conta:", 45, 5.5, 10, true);
    campo(ppRegionBanco, "CONTA_CORRENTE_FORNECEDOR_FAV", 55, 5.5, 13);
    rotulo(ppRegionBanco, "Dígito:", 68, 5.5, 10, true);
    campo(ppRegionBanco, "DIGITO_CONTA_CORRENTE_FAV", 78, 5.5, 3);
    const char* assinaturas[] = {"Recepção", "Conferência", "Autorização"};
    // Columns are 64 apart, so the lines start at 8, 72 and 136; the last ends at 191, inside the
    // 197 wide frame. Each name is centred under its own line by using the same left edge and
    // width.
    for (int i = 0; i < 3; ++i) {
        linha(b, "", 8 + i * 64, 82, 55, TPenStyle::Solid);
        rotulo(b, assinaturas[i], 8 + i * 64, 83, 55, false, 8, TTextAlign::Center);
    }
    ppLinhaCorte = linha(b, "ppLinhaCorte", 0, 91, 197, TPenStyle::Dash);

    btnProtocolo->SetHint(QStringLiteral("Imprime Protocolo de Pagamento"));
    btnProtocolo->SetShowHint(true);
    btnProtocolo->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::btnProtocoloClick);
    // The menu item shares the button's handler, so both ways in follow the same checks.
    Protocolo1->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::btnProtocoloClick);
}

// Opens the protocol for the current note and shows it in the preview. The query is closed first
// so that a second click rereads the titles with the key of the note now on screen.
void TF_Nota_Entrada_Detalhe_Novo::btnProtocoloClick(TObject*) {
    // 1
    Q_Protocolo->Close();
    Q_Protocolo->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(ChaveNota());
    Q_Protocolo->Open();
    // Closes the query on every way out after the open: the empty warning, the normal end and an
    // exception. The preview is declared later and so is destroyed first, while the query is still
    // open.
    struct Fecha {
        TQuery* q;
        ~Fecha() { q->Close(); }
    } fecha{Q_Protocolo};
    // Going to the last row makes the dataset fetch the whole result; going back to the first puts
    // printing at the earliest due date.
    Q_Protocolo->Last();
    Q_Protocolo->First();
    // 2
    if (Q_Protocolo->IsEmpty()) {
        MessageDlg(QStringLiteral("Não existe Protocolo a ser impresso!"), mtWarning, TMsgDlgButtons() << mbOK);
        return;
    }
    // 3: the preview goes on every path.
    ppProtocolo->SetDeviceType(TReportDevice::Screen);
    // The preview form is owned by the smart pointer, whose TFormFree deleter disposes of it even
    // if Execute throws.
    std::unique_ptr<TF_Preview, TFormFree> preview(CreateForm<TF_Preview>(this));
    preview->Execute(ppProtocolo);
}

// Chooses the number masks just before printing, from the configuration query of the list form. If
// that form does not exist, or its query is closed or empty, it returns early and the fields keep
// the masks they already have.
void TF_Nota_Entrada_Detalhe_Novo::ppProtocoloBeforePrint(TReportBody*) {
    TQuery* config = F_Nota_Entrada_Novo ? F_Nota_Entrada_Novo->Q_ConfigKaldo : nullptr;
    if (!config || !config->Active() || config->IsEmpty()) return;
    if (config->FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA"))->AsInteger() != 5860) {
        ppDBTextTitulo->SetDisplayFormat(QStringLiteral("#;0;"));
    } else {
        // The leading zeros are forced and the dashes are inserted by position: the number
        // 10010000123 prints as 001-001-0000123. The title mask below has one more digit group
        // after that.
        ppDBTextNota->SetDisplayFormat(QStringLiteral("000-###-#######;0;_"));
        ppDBTextTitulo->SetDisplayFormat(QStringLiteral("000-###-#######-#;0;"));
    }
}

// Sets the visibility of the optional parts for the title about to print. The same components are
// reused for the following bands, so each one is set both ways; hiding alone would carry one
// title's state over to the next.
void TF_Nota_Entrada_Detalhe_Novo::ppDetailBand1BeforePrint(TReportBand* Sender, bool&) {
    // The report component counted the band about to print.
    ppLinhaCorte->SetVisible(Sender->PrintCount() + 1 != 2);
    const bool vendedor = !ppBDEProtocolo->Text(QStringLiteral("NOME_VENDEDOR_FAV"), QString()).isEmpty();
    ppLabelVendedor->SetVisible(vendedor);
    ppDBTextVendedor->SetVisible(vendedor);
    // The query gives NULL here when the payee's bank code is missing or 0, which hides the
    // region. A code with no row in BANCO still yields the code and a dash, so the region prints.
    ppRegionBanco->SetVisible(!ppBDEProtocolo->Text(QStringLiteral("BANCO_FAV"), QString()).isEmpty());
}

// Posts the reclassification for the current note, or does nothing when it does not apply: on
// deletion, without the integration resource, for an operation other than "I" or "D", with
// EnviaWebHooks off, or for a note without composite entries. Any failure comes out as an
// exception, so the caller must expect one.
void TF_Nota_Entrada_Detalhe_Novo::PostaReclassificacaoWebhook(bool excluindo) {
    // 1
    if (excluindo || !RecursoIntegracaoExiste(QStringLiteral("VerantisWebhooks"), QStringLiteral("Reclassificacao")) ||
        (Tipo_Operacao != QLatin1String("I") && Tipo_Operacao != QLatin1String("D")) || !EnviaWebHooks ||
        !ExistemEntradasCompostas(ChaveNota()))
        return;
    try {
        // 2, 3: the module is freed and its global cleared on every path.
        std::unique_ptr<TReclassificacao> modulo = std::make_unique<TReclassificacao>();
        // Declared after `modulo`, so it runs before the object is freed: the global is already
        // null by then and does not point to a destroyed module.
        struct Limpa {
            ~Limpa() { Reclassificacao = nullptr; }
        } limpa;
        Reclassificacao = modulo.get();
        // The 'f', 0 format writes the key as plain digits. The default format keeps six
        // significant digits and would turn 1234567 into 1.23457e+06.
        const QString resultado = Reclassificacao->Post_Reclassificacao(QString::number(ChaveNota(), 'f', 0), Tipo_Operacao,
                                                                         QStringLiteral("NF"), QStringLiteral("N"));
        // Any answer but "OK" is taken as the error text. The throw lands in the handler below,
        // which adds the prefix, so a refusal and a communication error reach the user in the same
        // form.
        if (resultado != QLatin1String("OK")) throw Exception(resultado);
        // Cleared only after an "OK", so the same change is not posted twice, while a failed post
        // leaves the flag set and a later call can try again.
        EnviaWebHooks = false;
    } catch (const EAbort&) {
        // The silent abort passes through unchanged. This handler must stay ahead of the general
        // one, which would turn the abort into a visible error message.
        throw;
    } catch (const Exception& e) {
        // 4
        throw Exception(QStringLiteral("Erro ao comunicar com o WebHooks ") + e.Message());
    }
}

} // namespace kaldo
