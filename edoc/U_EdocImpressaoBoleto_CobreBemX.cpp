// The boleto kit path of the boleto generation form: the title at the
// current row of the boleto query becomes one charge document of the kit's
// account object, which prints it without preview.
#include "edoc/U_EdocImpressaoBoleto.h"

#include "boleto/TgbTitulo.h"
#include "core/Rotinas.h"
#include "core/U_KALDO_Formatos.h"
#include "edoc/U_CobreBemX.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// These three look a field up by its Latin-1 name on the query's current row, so what they answer
// changes as soon as the query moves or is reopened.
QString Texto(TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsString(); }
double Numero(TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsFloat(); }
bool Nulo(TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->IsNull(); }

// The installation's e-mail values of the kit (this path sends no e-mail).
const char* const kChaveKit = "Software\\Kaldo\\Boleto\\Kit";

QString Dia(TDateTime d) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), d); }

} // namespace

// The kit object stays in CobreBemX after the print and is replaced on the next call. Both filling
// steps write into it, so it must be created first. Either of them can leave by an exception, and
// then nothing is printed.
void TF_eDocImpressaoBoleto::ImprimirBoletoCobreBemX() {
    CobreBemX = CriarCobreBemX();
    // Not the kit's own: the bank whose slip the kit prints.
    CobreBemX->CodigoBanco = FloatToStr(Codigo_Banco);
    ConfigurarContaCobreBemX();
    PreencherDocumentoCobreBemX();
    CobreBemX->ImprimeBoletosSemPreview();
}

// Fills what belongs to the account rather than to the title: agency, account, beneficiary, e-mail
// defaults and image paths. It still reads the boleto query's current row, so that row must
// already be the title to print.
void TF_eDocImpressaoBoleto::ConfigurarContaCobreBemX() {
    TQuery* q = Q_Impressao_Boleto_Laser;
    ICobreBemXContaCorrente& k = *CobreBemX;
    // IsEmpty is tested first so that the field is read only when there is a row. Without an image
    // folder the method stops here, before any account value is set.
    if (Q_ParametrosFinanceiro->IsEmpty() || Nulo(Q_ParametrosFinanceiro, "CAMINHO_IMAGENS_COBREBEMX")) {
        const QString texto = QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro!");
        // Coming from the receivable titles screen, the text travels in the exception for the
        // caller to show. Otherwise the dialog shows it and Abort raises the silent exception, so
        // neither way falls through to the code below.
        if (ImpressaoBoletoPelaTelaTituloReceber) throw Exception(texto);
        MessageDlg(texto + QStringLiteral(" "), mtError, mbOKOnly);
        Abort();
    }
    // Closed before the parameters change, so that Open runs the query again for this title's pair
    // of accounts instead of keeping the previous title's row.
    Q_AgenciaBoleto->Close();
    Q_AgenciaBoleto->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .SetValue(q->FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))->Value());
    Q_AgenciaBoleto->ParamByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))
        .SetValue(q->FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))->Value());
    Q_AgenciaBoleto->Open();
    k.CodigoAgencia = Texto(Q_AgenciaBoleto, "CODIGO_AGENCIA_DEFAULT");
    // The hyphen is written only with a digit: agency "1234" with digit "5" gives "1234-5", and
    // with a blank digit it stays "1234".
    if (!Texto(Q_AgenciaBoleto, "DIGITO_AGENCIA_DEFAULT").trimmed().isEmpty())
        k.CodigoAgencia += QStringLiteral("-") + Texto(Q_AgenciaBoleto, "DIGITO_AGENCIA_DEFAULT");
    k.NumeroContaCorrente =
        Texto(q, "CONTA_CORRENTE_DEFAULT") + QStringLiteral("-") + Texto(q, "DIGITO_CONTA_CORRENTE_DEFAULT");
    k.CodigoCedente = Texto(q, "CODIGO_CEDENTE_FORMATADO").trimmed();
    // The beneficiary as the run's engine path fills it for these banks.
    const int banco = static_cast<int>(Codigo_Banco);
    // The length is measured on the stored text, before padding. For bank 33, "12345" becomes
    // "0012345" and "12345678" becomes "012345678"; for other banks "12345" becomes "000012345".
    const bool sete = banco == 33 && Texto(q, "CODIGO_CEDENTE").size() <= 7;
    k.Beneficiario.Codigo =
        FormatFloat(sete ? QStringLiteral("0000000") : QStringLiteral("000000000"), Numero(q, "CODIGO_CEDENTE"));
    // Set only for bank 104 with a code stored in exactly seven characters. The padded text just
    // built has nine for this bank, so it could not be used for the test.
    k.Beneficiario.Codigo7Posicoes = banco == 104 && Texto(q, "CODIGO_CEDENTE").size() == 7;
    PreencheBeneficiario(k, q, Q_DadosCedente);
    // These range values are the same for each title. The number of the slip itself is put on the
    // document from NumeroBoletoTitulo.
    k.InicioNossoNumero = QStringLiteral("1");
    k.FimNossoNumero = QStringLiteral("4");
    k.ProximoNossoNumero = QStringLiteral("2");

    auto& email = k.PadroesBoleto.PadroesBoletoEmail;
    const QString chave = QString::fromLatin1(kChaveKit);
    email.SMTP.Servidor = QStringLiteral("localhost");
    email.SMTP.Porta = 25;
    email.SMTP.Usuario = ReadSetting(chave, QStringLiteral("SmtpUsuario"));
    email.SMTP.Senha = ReadSetting(chave, QStringLiteral("SmtpSenha"));
    email.URLImagensCodigoBarras = ReadSetting(chave, QStringLiteral("URLImagensCodigoBarras"));
    email.URLLogotipo = ReadSetting(chave, QStringLiteral("URLLogotipo"));
    email.PadroesEmail.Assunto = QStringLiteral("Boleto de Cobrança");
    email.PadroesEmail.EmailFrom.Endereco = Texto(q, "EMAIL_FINANCEIRO");
    email.PadroesEmail.EmailFrom.Nome = Texto(q, "NOME_EMPRESA");
    email.PadroesEmail.FormaEnvio = 0;

    // Our folders are written with "/"; a folder already ending in either
    // separator gets none.
    QString pasta = Texto(Q_ParametrosFinanceiro, "CAMINHO_IMAGENS_COBREBEMX");
    // The logo's file name is appended directly to this folder, so the separator has to be there:
    // "img" becomes "img/", while "img\" is kept as it is.
    if (!pasta.endsWith(u'/') && !pasta.endsWith(u'\\')) pasta += u'/';
    CaminhoExe = pasta;
    k.PadroesBoleto.PadroesBoletoImpresso.CaminhoImagensCodigoBarras = pasta;
    // CaminhoExe held the folder a moment ago and now takes the full logo path, which is the value
    // it keeps after this method.
    CaminhoExe = pasta + QStringLiteral("BannerCBX.gif");
    k.PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo = VarToStr(CaminhoExe);
    k.PadroesBoleto.PadroesBoletoImpresso.MargemSuperior = 3;
}

// Uses a query of its own, so the form's shared queries keep their rows and parameters. An empty
// answer means that the bank has no layout stored, and the caller then picks the standard one.
QString TF_eDocImpressaoBoleto::BuscarHtmlBoletoBanco(double Banco) {
    // Owned here and freed on every path.
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QStringLiteral("SELECT HTML_BOLETO_COBREBEMX FROM KALDO_FIN.BANCO WHERE CODIGO_BANCO = :BANCO "
                                    "AND HTML_BOLETO_COBREBEMX IS NOT NULL"));
    q->ParamByName(QStringLiteral("BANCO")).SetAsFloat(Banco);
    q->Open();
    return q->IsEmpty() ? QString() : Texto(q.get(), "HTML_BOLETO_COBREBEMX");
}

// Builds the one document from the current row without moving the query. It also relies on values
// the form must already hold for this title: Calculo_Mora, Calculo_Multa, Codigo_Banco and
// NumeroBoletoTitulo.
void TF_eDocImpressaoBoleto::PreencherDocumentoCobreBemX() {
    TQuery* q = Q_Impressao_Boleto_Laser;
    ICobreBemXContaCorrente& k = *CobreBemX;
    // Cleared so that the print covers this title alone.
    k.DocumentosCobranca.clear();
    // The layout is looked up by the row's own CODIGO_BANCO, not by the Codigo_Banco field given
    // to the kit.
    const QString html = BuscarHtmlBoletoBanco(Numero(q, "CODIGO_BANCO"));
    auto& impresso = k.PadroesBoleto.PadroesBoletoImpresso;
    if (!html.isEmpty()) {
        impresso.LayoutBoleto = QStringLiteral("PadraoReciboPersonalizado");
        impresso.HTMLReciboPersonalizado = html;
    } else {
        impresso.LayoutBoleto = QStringLiteral("CarnetReciboTopo");
    }
    k.DocumentosCobranca.emplace_back();
    // A reference into the kit's list, so the values set below reach the print without being
    // copied back.
    TCobreBemXDocumento& d = k.DocumentosCobranca.back();
    d.NumeroDocumento = NomeArquivoValido(Texto(q, "NUMERO_DOCUMENTO"));
    d.NomeSacado = Texto(q, "NOME_CLIENTE");
    // Both kinds of number come from the same column. Only "F" fills the CPF; any other type, even
    // a blank one, fills the CNPJ.
    if (Texto(q, "TIPO_INSCRICAO") == QLatin1String("F")) d.CPFSacado = Texto(q, "CNPJ_CLIENTE");
    else d.CNPJSacado = Texto(q, "CNPJ_CLIENTE");
    d.EnderecoSacado = Texto(q, "ENDERECO");
    d.BairroSacado = Texto(q, "BAIRRO");
    d.CidadeSacado = Texto(q, "CIDADE");
    d.EstadoSacado = Texto(q, "UF");
    d.CepSacado = Texto(q, "CEP");
    // The document date is the day of printing, not a date of the title.
    d.DataDocumento = Dia(Date());
    if (!Nulo(q, "DATA_VENCIMENTO")) d.DataVencimento = Dia(q->FieldByName(QStringLiteral("DATA_VENCIMENTO"))->AsDateTime());
    d.DataProcessamento = Dia(Date());
    d.ValorDocumento = Numero(q, "VALOR");
    // MORA_DIARIA is one column with two meanings: a value of 2 is sent as 2 percent under
    // METODO_C and as an amount of 2 under any other method. The fine below follows the same
    // pattern, but its percentage method is METODO_A.
    if (Calculo_Mora == QLatin1String("METODO_C")) d.PercentualJurosDiaAtraso = Numero(q, "MORA_DIARIA");
    else d.ValorJurosDiaAtraso = Numero(q, "MORA_DIARIA");
    if (Calculo_Multa == QLatin1String("METODO_A")) d.PercentualMultaAtraso = Numero(q, "MULTA");
    else d.valorMultaAtraso = Numero(q, "MULTA");

    // This title's remark comes before the discount, so that the abatement
    // flag is this title's own. The remark's bank is the row's correspondent.
    const Variant correspondente = q->FieldByName(QStringLiteral("BANCO_CORRESPONDENTE"))->Value();
    Q_Observacao_Banco->Close();
    // A null or blank correspondent falls back to Codigo_Banco. The value passes through text, so
    // a column holding either a number or digits works, and text that is not a number raises the
    // conversion error.
    Q_Observacao_Banco->ParamByName(QStringLiteral("BANCO"))
        .SetAsFloat(!VarIsNull(correspondente) && !VarToStr(correspondente).trimmed().isEmpty()
                        ? StrToFloat(VarToStr(correspondente))
                        : Codigo_Banco);
    Q_Observacao_Banco->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .SetValue(q->FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))->Value());
    Q_Observacao_Banco->Open();
    // Stays empty when the bank and account have no remark, and the slip then gets empty cashier
    // instructions.
    QString instrucoes;
    if (!Q_Observacao_Banco->IsEmpty() && !Nulo(Q_Observacao_Banco, "OBSERVACAO_BOLETO"))
        instrucoes = SubstituirVariaveisObservacao(Texto(Q_Observacao_Banco, "OBSERVACAO_BOLETO"),
                                                   static_cast<int>(Numero(Q_Observacao_Banco, "GERAR_OBS_PADRAO_VARIAVEIS")),
                                                   0);
    Q_Observacao_Banco->Close();

    // The discount needs the parameter at 1 and the abatement flag at 0. With a
    // DESCONTO_ABATIMENTO of 15, flag 0 sends 15 and flag 1 sends 0.
    d.ValorDesconto = !Q_Parametros->IsEmpty() && Numero(Q_Parametros, "DESCONTO_ABATIMENTO_BOLETO") == 1 &&
                              ObservacaoValorAbatimento == 0
                          ? Numero(q, "DESCONTO_ABATIMENTO")
                          : 0;
    // The interest written once: a METODO_C percentage reaches the kit.
    d.ValorOutrosAcrescimos = 0;
    d.PadroesBoleto.Demonstrativo.clear();
    d.PadroesBoleto.InstrucoesCaixa = instrucoes;
    d.EnderecosEmailSacado.push_back({d.NomeSacado, QString()});
    d.ControleProcessamentoDocumento.Imprime = 0;
    d.ControleProcessamentoDocumento.EnviaEmail = 0;
    d.ControleProcessamentoDocumento.GravaRemessa = 0;

    d.Carteira = CarteiraBoleto();
    d.NossoNumero = NumeroBoletoTitulo;
    // The test holds for numbers up to the mask's length: with a mask of 8, a number of 8
    // characters sets the flag and one of 9 leaves it at its default.
    if (!d.NossoNumero.isEmpty() && d.NossoNumero.size() < k.MascaraNossoNumero() + 1) d.CalculaDacNossoNumero = -1;
    // A number that does not read as one raises the conversion error.
    if (d.NossoNumero.isEmpty() || StrToFloat(d.NossoNumero) == 0)
        Mensagem(QStringLiteral("Nosso Número em branco ou Inválido (") + d.NossoNumero + QStringLiteral(")"));
}

} // namespace kaldo
