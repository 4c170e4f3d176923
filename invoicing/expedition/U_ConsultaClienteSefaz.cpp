/*
 * Consults the SEFAZ registry for the customers of one load list and shows the outcome row by row
 * in a modal dialog. gerenciaConsultaClienteSefaz keeps the load list number and opens the dialog
 * only when an order category asks for the check; showing clears the controls, and activation runs
 * executaConsultaSefaz. That run walks one query, skips customers already blocked, asks the
 * registry about the type J ones and writes a status on the order. The mode fixed by the derived
 * class picks the rows read and the column written. The caller reads bloqueado, sMsg and
 * qtdeNaoConsultado once the call returns.
 */
#include "invoicing/expedition/U_ConsultaClienteSefaz.h"

#include "core/U_KALDO_Auditoria.h"
#include "core/U_KALDO_Consultas.h"
#include "invoicing/expedition/U_ExpedicaoLogin.h"
#include "integrations/U_SEFAZ.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// Column widths are 8, 31, 17 and 12. The second holds an 8-place customer code, a dash and a
// 22-character name (8 + 1 + 22 = 31), so a new width here must be repeated in the header and in
// the row texts.
const QString kBorda = QStringLiteral("+--------+-------------------------------+-----------------+------------+");

// The customers of the load list to consult: billing customers (1) and
// delivery customers (2), each half counting its own rows.
QString ConsultaClientes(bool faturamento) {
    // Billing compares the master number when the load list has one, so list 12 with master 10 is
    // read when 10 is asked for and not when 12 is. The other mode reads just the list itself and,
    // when its loading place is 'M', keeps only the orders whose own place is 'L'.
    const QString romaneio = faturamento
        ? QStringLiteral("COALESCE(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO")
        : QStringLiteral("R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                         "   AND (COALESCE(R.LOCAL_EXPEDICAO, ' ') <> 'M' OR P.LOCAL_EXPEDICAO = 'L')");
    // An order without category gives null through the left join. Billing takes that null as 1 and
    // includes the delivery customer; the other mode wants an explicit 1.
    const QString remessa = faturamento ? QStringLiteral("COALESCE(CP.GERAR_NOTA_REMESSA, 1) = 1")
                                        : QStringLiteral("CP.GERAR_NOTA_REMESSA = 1");
    // Builds one half of the union. The first arg call fills %1, then the three-string call fills
    // %2, %3 and %4 in a single pass, so the inserted conditions are not searched for placeholders
    // again.
    auto metade = [&](int tipo, const char* cliente, const QString& categoria) {
        // RPAD fills a short or null name with blanks and SUBSTR cuts a long one, which keeps the
        // name at 22 characters and the report in columns.
        return QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO, %1 TIPO_CONSULTA, P.CODIGO_EMPRESA, C.CODIGO_CLIENTE, C.CGC, "
                              "C.UF, C.TIPO_PESSOA,\n"
                              "       SUBSTR(RPAD(COALESCE(C.NOME_FANTAZIA, ' '), 22, ' '), 1, 22) NOME_FANTASIA\n"
                              "  FROM KALDO_VEN.PEDIDO P\n"
                              "  JOIN KALDO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
                              "  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.%2\n"
                              "  LEFT JOIN KALDO_VEN.CATEGORIA_PEDIDO CP\n"
                              "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                              " WHERE %3\n"
                              "   AND %4")
            .arg(tipo)
            .arg(QString::fromLatin1(cliente), romaneio, categoria);
    };
    // UNION removes repeated rows inside a half, but a customer who is both billed and delivered
    // to on one order stays as two rows, because TIPO_CONSULTA differs. Both rows are needed, as
    // each updates its own status column.
    return QStringLiteral("SELECT /*PRG #9001*/ X.*, COUNT(*) OVER (PARTITION BY X.TIPO_CONSULTA) TOTAL FROM (\n") +
           metade(1, "CODIGO_CLIENTE", QStringLiteral("COALESCE(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1")) +
           QStringLiteral("\nUNION\n") +
           metade(2, "CODIGO_CLIENTE_REMESSA", remessa + QStringLiteral(" AND P.CODIGO_CLIENTE_REMESSA IS NOT NULL")) +
           QStringLiteral("\n) X\n ORDER BY X.TIPO_CONSULTA, X.SEQUENCIAL_PEDIDO, X.CODIGO_CLIENTE");
}

// Returns the query closed: the caller fills the parameters and then opens it. The unique_ptr
// releases it on every way out, exceptions included.
std::unique_ptr<TQuery> Consulta(const QString& sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

} // namespace

TConsultaClienteSefaz::TConsultaClienteSefaz(TComponent* owner, Modo modo) : TF_Single_Form5(owner), modo_(modo) {
    SetCaption(QStringLiteral("Consulta Cliente Sefaz"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(600);
    SetClientHeight(420);
    lblConsultandoRomaneio = Make<TLabel>(this, this, QStringLiteral("lblConsultandoRomaneio"), {8, 44, 580, 13});
    lblConsultandoRomaneio->SetCaption(QString());
    barraProgressoConsulta = Make<TProgressBar>(this, this, QStringLiteral("barraProgressoConsulta"), {8, 62, 584, 17});
    redtResultado = Make<TRichEdit>(this, this, QStringLiteral("redtResultado"), {8, 86, 584, 326});
    redtResultado->SetReadOnly(true);
    redtResultado->SetParentFont(false);
    // The report is aligned with blanks, so it needs a fixed-width font.
    redtResultado->Font()->SetName(QStringLiteral("Courier New"));
    redtResultado->Font()->SetSize(9);
    // OnShow comes before OnActivate, so the clean-up of the last run cannot wipe the rows of the
    // new one.
    OnShow = Method(this, &TConsultaClienteSefaz::FormShow);
    OnActivate = Method(this, &TConsultaClienteSefaz::FormActivate);
    F_SEFAZ = new TF_SEFAZ(this);
}

// F_SEFAZ is set to null before the object is freed, so nothing can reach a dying object through
// it. Only an object owned by this dialog is freed here.
TConsultaClienteSefaz::~TConsultaClienteSefaz() {
    if (TF_SEFAZ* s = F_SEFAZ) {
        F_SEFAZ = nullptr;
        if (s->Owner() == this) s->Free();
    }
}

TF_FaturamentoConsultaClienteSefaz::TF_FaturamentoConsultaClienteSefaz(TComponent* owner)
    : TConsultaClienteSefaz(owner, Modo::Faturamento) {
    SetName(QStringLiteral("F_FaturamentoConsultaClienteSefaz"));
}

TF_ExpedicaoNovoConsultaClienteSefaz::TF_ExpedicaoNovoConsultaClienteSefaz(TComponent* owner)
    : TConsultaClienteSefaz(owner, Modo::Expedicao) {
    SetName(QStringLiteral("F_ExpedicaoNovoConsultaClienteSefaz"));
}

void TConsultaClienteSefaz::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    barraProgressoConsulta->SetPosition(0);
    lblConsultandoRomaneio->SetCaption(QString());
    redtResultado->Lines()->Clear();
}

void TConsultaClienteSefaz::FormActivate(TObject*) { executaConsultaSefaz(); }

void TConsultaClienteSefaz::gerenciaConsultaClienteSefaz(double romaneio) {
    // Stored before ShowModal, because the activation handler receives no load list number and
    // reads it from this field.
    romaneioConsulta = romaneio;
    // A missing category or a null flag counts as 1. Orders with flags 0, null and 0 sum to 1 and
    // open the dialog; a load list without orders sums to null, which the outer COALESCE turns
    // into 0, and nothing is shown.
    auto q = Consulta(QStringLiteral(
        "SELECT /*PRG #9001*/ COALESCE(SUM(COALESCE(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1)), 0) CONSULTA\n"
        "  FROM KALDO_VEN.PEDIDO P\n"
        "  LEFT JOIN KALDO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
    q->Open();
    if (q->FieldByName(QStringLiteral("CONSULTA"))->AsFloat() > 0) {
        ShowModal();
    } else {
        // executaConsultaSefaz does not run on this path, so its reset of these two fields is made
        // here.
        bloqueado = false;
        qtdeNaoConsultado = 0;
    }
}

// Colour and style are set first because the line added next takes the attributes current at the
// insertion point.
void TConsultaClienteSefaz::Linha(const QString& texto, TColor cor) {
    redtResultado->SelAttributes()->SetColor(cor);
    redtResultado->SelAttributes()->SetStyle(TFontStyles());
    redtResultado->Lines()->Add(texto);
}

// Runs the check for romaneioConsulta. Results are written as the loop advances and not gathered
// for the end, so a run that is broken off has already written the customers it passed.
void TConsultaClienteSefaz::executaConsultaSefaz() {
    bloqueado = false;
    qtdeNaoConsultado = 0;
    sMsg.clear();
    const bool faturamento = modo_ == Modo::Faturamento;
    auto q = Consulta(ConsultaClientes(faturamento));
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneioConsulta);
    q->Open();
    // With no rows the three result fields keep the values just reset, and the caller sees nothing
    // blocked and nothing left unconsulted.
    if (q->IsEmpty()) {
        redtResultado->Lines()->SetText(QStringLiteral("NÃO EXISTEM PEDIDOS PARA CONSULTAR"));
        return;
    }
    // Each half counts only its own rows: the whole count reaches the end.
    barraProgressoConsulta->SetMax(q->RecordCount());
    lblConsultandoRomaneio->SetCaption(QStringLiteral("Consultando o Romaneio... ") + FloatToStr(romaneioConsulta));
    Linha(kBorda, clBlack);
    Linha(QStringLiteral("| PEDIDO | CLIENTE                       | SITUAÇÃO SEFAZ  |  BLOQUEADO |"), clBlack);
    Linha(kBorda, clBlack);
    const QString linha9 = QStringLiteral(" NAO CONSULTADO  |     NÃO    |");
    for (q->First(); !q->Eof(); q->Next()) {
        barraProgressoConsulta->StepBy(1);
        const double pedido = q->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat();
        const double cliente = q->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsFloat();
        const int tipo = static_cast<int>(q->FieldByName(QStringLiteral("TIPO_CONSULTA"))->AsInteger());
        const QString cgc = q->FieldByName(QStringLiteral("CGC"))->AsString();
        // Both numbers are padded on the left to 8 places: order 1234 becomes four blanks and
        // 1234. The casts are required because the fields are read as double and %lld takes an
        // integer. A longer number is not cut and shifts its row.
        const QString inicio = QStringLiteral("|") + QString::asprintf("%8lld", static_cast<long long>(pedido)) +
                               QStringLiteral("|") + QString::asprintf("%8lld", static_cast<long long>(cliente)) +
                               QStringLiteral("-") + q->FieldByName(QStringLiteral("NOME_FANTASIA"))->AsString() +
                               QStringLiteral("|");
        const QString codigo = FloatToStr(cliente);
        try {
            // The newest history row tells whether the customer is blocked. DATA is stored in
            // whole seconds by GravaBloqueio, so two rows can share it, and the higher id then
            // decides.
            auto b = Consulta(QStringLiteral("SELECT /*PRG #9001*/ H.TIPO FROM KALDO_FIN.HISTORICO_BLOQUEIO_CLIENTE H\n"
                                             " WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
                                             " ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC LIMIT 1"));
            b->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(cliente);
            b->Open();
            const QString estado = b->IsEmpty() ? QStringLiteral("N") : b->Fields()[0]->AsString();
            // A block already on record settles the row without a registry call. No occurrence is
            // stored and the order's status column is left as it was.
            if (estado == QLatin1String("B")) {
                Linha(inicio + QStringLiteral(" NAO CONSULTADO  |     SIM    |"), clRed);
                bloqueado = true;
                // One code per blocked row, each ended by a carriage return, so a customer blocked
                // on two orders is listed twice.
                sMsg += codigo + QLatin1Char('\r');
                continue;
            }
            // Customers of a type other than J are not sent to the registry; the order gets H and
            // no occurrence is stored.
            if (q->FieldByName(QStringLiteral("TIPO_PESSOA"))->AsString() != QLatin1String("J")) {
                GravaSituacaoPedido(pedido, tipo, QStringLiteral("H"));
                Linha(inicio + (faturamento ? QStringLiteral(" HABILITADO      |     NAO    |")
                                            : QStringLiteral(" HABILITADO      |     NÃO    |")),
                      clGreen);
                continue;
            }
            const int resposta =
                F_SEFAZ->ConsultaCNPJ(q->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat(), cgc,
                                      q->FieldByName(QStringLiteral("UF"))->AsString());
            // Taken straight after the call, since the next customer's consultation goes through
            // the same F_SEFAZ object.
            const QString xml = F_SEFAZ->XMLCadastro.XML;
            const QString automatica = QStringLiteral("Consulta Automática Sefaz");
            switch (resposta) {
            case 0:
                GravaOcorrencia(cliente, automatica, cgc, xml);
                GravaSituacaoPedido(pedido, tipo, QStringLiteral("H"));
                Linha(inicio + QStringLiteral(" HABILITADO      |     NÃO    |"), clGreen);
                break;
            case 1:
                GravaOcorrencia(cliente, automatica, cgc, xml);
                // The block goes into the customer's history as well as onto the order, so a later
                // run finds the 'B' above and does not ask the registry again.
                GravaBloqueio(cliente);
                GravaSituacaoPedido(pedido, tipo, QStringLiteral("B"));
                Linha(inicio + QStringLiteral(" BLOQUEADO       |     SIM    |"), clRed);
                bloqueado = true;
                sMsg += codigo + QLatin1Char('\r');
                break;
            // A state without the service lets the order through with the same H as reply 0; the
            // report line is what tells the two apart.
            case 2:
                GravaOcorrencia(cliente, automatica, cgc, xml);
                GravaSituacaoPedido(pedido, tipo, QStringLiteral("H"));
                Linha(inicio + QStringLiteral("UF sem Webservice|     NÃO    |"), clGreen);
                break;
            case -1:
                // No answer proves nothing: not consulted, as a connection problem.
                GravaOcorrencia(cliente, automatica, cgc, xml);
                GravaSituacaoPedido(pedido, tipo, QStringLiteral("N"));
                Linha(inicio + linha9, clBlack);
                qtdeNaoConsultado += 1;
                break;
            // Counted and marked N like -1, but the history text names the connection problem.
            default:
                GravaOcorrencia(cliente,
                                QStringLiteral("Não foi possível efetuar a consulta na Sefaz no momento da Expedição "
                                               "por problemas com conexão na Internet."),
                                cgc, xml);
                GravaSituacaoPedido(pedido, tipo, QStringLiteral("N"));
                Linha(inicio + (resposta != 9 && faturamento ? QStringLiteral(" NAO CONSULTADO |     NÃO     |")
                                                             : linha9),
                      clBlack);
                qtdeNaoConsultado += 1;
                break;
            }
        } catch (const EAbort&) {
            // EAbort is itself an Exception, so without this handler the next one would print it
            // as an error and the loop would go on after a deliberate stop.
            throw;
        } catch (const Exception&) {
            Linha(QStringLiteral("***ERRO NA CONSULTA A SEFAZ***"), clRed);
        }
    }
    Linha(kBorda, clBlack);
}

// Occurrence and block rows last whatever the caller's transaction becomes:
// inside one they go through the library's second connection.
namespace {
TDatabase& ConexaoDeRegistro() {
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    return db->InTransaction() ? *SegundaConexaoBiblioteca(*db) : *db;
}
} // namespace

// Stores one occurrence for a registry reply. The file name is the CGC, the server's day, month
// and year in eight digits, and .xml, so two replies for one customer on the same day share a
// name. Without XML both parameters are still created, as the statement names them in either case.
void TConsultaClienteSefaz::GravaOcorrencia(double cliente, const QString& historico, const QString& cgc,
                                             const QString& xml) {
    TParams p;
    p.CreateParam(ftFloat, QStringLiteral("CODIGO_CLIENTE"), ptInput).SetAsFloat(cliente);
    p.CreateParam(ftString, QStringLiteral("HISTORICO"), ptInput).SetAsString(historico);
    p.CreateParam(ftString, QStringLiteral("USUARIO"), ptInput).SetAsString(UsuarioAtual());
    if (!xml.isEmpty()) {
        p.CreateParam(ftString, QStringLiteral("NOME_ARQUIVO"), ptInput)
            .SetAsString(cgc + FormatDateTime(QStringLiteral("ddmmyyyy"), DataHoraServidor()) + QStringLiteral(".xml"));
        p.CreateParam(ftString, QStringLiteral("ARQUIVO"), ptInput).SetAsString(xml);
    } else {
        p.CreateParam(ftString, QStringLiteral("NOME_ARQUIVO"), ptInput).SetAsString(QString());
        p.CreateParam(ftString, QStringLiteral("ARQUIVO"), ptInput).SetAsString(QString());
    }
    ConexaoDeRegistro().Execute(
        QStringLiteral("INSERT /*PRG #9001*/ INTO KALDO_FIN.OCORRENCIA_CLIENTE\n"
                       "  (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA, TIPO_OCORRENCIA,\n"
                       "   HISTORICO, DATA_CRIACAO, USUARIO, NOME_ARQUIVO, ARQUIVO)\n"
                       "VALUES (nextval('KALDO_FIN.SQ_OCORRENCIA_CLIENTE'), :CODIGO_CLIENTE, LOCALTIMESTAMP(0), 'Z', 0,\n"
                       "   :HISTORICO, LOCALTIMESTAMP(0), :USUARIO, :NOME_ARQUIVO, :ARQUIVO)"),
        &p);
}

// Adds a history row and changes none. Because the newest row decides, the customer stays blocked
// until a later row of another type is stored.
void TConsultaClienteSefaz::GravaBloqueio(double cliente) {
    TParams p;
    p.CreateParam(ftFloat, QStringLiteral("CODIGO_CLIENTE"), ptInput).SetAsFloat(cliente);
    p.CreateParam(ftString, QStringLiteral("USUARIO"), ptInput).SetAsString(UsuarioAtual());
    ConexaoDeRegistro().Execute(
        QStringLiteral("INSERT /*PRG #9001*/ INTO KALDO_FIN.HISTORICO_BLOQUEIO_CLIENTE\n"
                       "  (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE, USUARIO, TIPO_MOTIVO)\n"
                       "VALUES (nextval('KALDO_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE'), LOCALTIMESTAMP(0),\n"
                       "   'NEGATIVADO - INATIVO NA SEFAZ', 'B', :CODIGO_CLIENTE, :USUARIO, 7)"),
        &p);
}

// Type 2 rows go to the delivery column in both modes, type 1 rows to the column of the mode. A
// parameter cannot stand for a column name, so the name is joined into the text, and it comes only
// from these three literals. The update uses the main connection, so unlike occurrences and blocks
// it is undone when the caller rolls back.
void TConsultaClienteSefaz::GravaSituacaoPedido(double pedido, int tipoConsulta, const QString& situacao) {
    const QString coluna = tipoConsulta == 2 ? QStringLiteral("SITUACAO_SEFAZ_REMESSA")
                           : modo_ == Modo::Faturamento ? QStringLiteral("SITUACAO_SEFAZ_FATURAMENTO")
                                                        : QStringLiteral("SITUACAO_SEFAZ_EXPEDICAO");
    TParams p;
    p.CreateParam(ftString, QStringLiteral("SITUACAO"), ptInput).SetAsString(situacao);
    p.CreateParam(ftFloat, QStringLiteral("SEQUENCIAL_PEDIDO"), ptInput).SetAsFloat(pedido);
    DatabaseByName(QStringLiteral("Data_Base"))
        ->Execute(QStringLiteral("UPDATE /*PRG #9001*/ KALDO_VEN.PEDIDO SET ") + coluna +
                      QStringLiteral(" = :SITUACAO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                  &p);
}

// Missing permission leaves through Abort, which is an exception, so the caller gets no return
// value; a wrong password or a cancelled dialog returns false.
bool TConsultaClienteSefaz::validarPedidosSemConsulta() {
    auto q = Consulta(QStringLiteral("SELECT /*PRG #9001*/ LIBERA_PEDIDO_SEM_SINTEGRA FROM KALDO_RH.FUNCIONARIO\n"
                                     " WHERE USERNAME = :USUARIO"));
    q->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual().trimmed());
    q->Open();
    if (q->IsEmpty() || q->Fields()[0]->AsInteger() != 1) {
        MessageDlg(QStringLiteral("Usuário sem permissão para Liberar Romaneio"), mtWarning, mbOKOnly);
        Abort();
    }
    // The deleter frees the form on every way out, Abort included, and the form's destructor
    // closes the login connection.
    std::unique_ptr<TF_ExpedicaoLogin, TFormFree> login(CreateForm<TF_ExpedicaoLogin>(this));
    try {
        login->ShowModal();
    } catch (const Exception&) {
        // An error while the dialog is open ends the release silently and cannot pass for a
        // confirmed password.
        Abort();
    }
    return login->Conectou;
}

} // namespace kaldo
