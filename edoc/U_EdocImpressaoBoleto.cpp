/*
 * Makes, stores, reloads and prints the boletos of receivable titles. GerarBoleto drives it: it
 * opens the title query, walks the rows, takes a title's stored PDF when it may, and otherwise
 * fills a new gbBoleto, renders it and stores the result. The filling methods take no title
 * argument; they read the query's current row and members such as Codigo_Banco and
 * NumeroBoletoTitulo, which must be set first. The files gathered on the way go to one print call
 * after the last title.
 */
#include "edoc/U_EdocImpressaoBoleto.h"

#include "boleto/TgbCobCodBar.h"
#include "boleto/TgbTitulo.h"
#include "core/Rotinas.h"
#include "core/U_KALDO.h"
#include "edoc/U_CobreBemX.h"
#include "edoc/U_eDoc.h"
#include "forms/base/C_Global_Form.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

namespace kaldo {

using namespace vcl;

// The destructor clears this pointer, so test it for null before use.
TF_eDocImpressaoBoleto* F_eDocImpressaoBoleto = nullptr;
// Outlives the form, which is why FormCreate resets it for each new instance.
bool AvisoNotificacaoExibido = false;

// An optional check of the number range, empty until someone assigns to the returned reference.
// GerarBoleto calls it with bank and account after drawing a number, and only if one is set.
TAcabouFaixaNN& AcabouFaixaNN() {
    static TAcabouFaixaNN verificacao;
    return verificacao;
}

namespace {

// These short readers take the row the data set stands on, so their answers change with each Next.
QString Texto(TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsString(); }
double Numero(TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsFloat(); }
bool Nulo(TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->IsNull(); }
Currency Valor(TDataSet* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsCurrency(); }
int Inteiro(TDataSet* q, const char* campo) {
    return static_cast<int>(q->FieldByName(QString::fromLatin1(campo))->AsInteger());
}

// Every digit of the workstation's current date and time, in order.
QString DigitosAgora() {
    // A time of 14:05:09 ends the result in "140509". The resolution is one second: two calls
    // within the same second give the same digits.
    QString d;
    for (QChar c : FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), Now()))
        if (c.isDigit()) d += c;
    return d;
}

} // namespace

TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(TComponent* owner) : TFilter(owner) {
    SetName(QStringLiteral("F_eDocImpressaoBoleto"));
    SetCaption(QStringLiteral("Detalhe Nota Faturada"));
    SetClientWidth(400);
    SetClientHeight(120);
    // The OK and Cancel buttons are switched off; the user leaves this form through b_Sair.
    B_OK->SetVisible(false);
    B_OK->SetEnabled(false);
    B_Cancela->SetVisible(false);
    B_Cancela->SetEnabled(false);
    b_Sair = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_Sair"), QStringLiteral("&Sair"), QString(), 67);
    b_Sair->OnClick = Method(this, &TF_eDocImpressaoBoleto::b_SairClick);
    ToolButton1 = Make<TToolButton>(this, ToolBar1, QStringLiteral("ToolButton1"));
    ToolButton1->SetStyle(tbsDivider);
    B_ImpressaoLaser =
        NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_ImpressaoLaser"), QStringLiteral("&Impressão"), QString(), 67);
    B_ImpressaoLaser->SetVisible(false);
    B_ImpressaoLaser->OnClick = Method(this, &TF_eDocImpressaoBoleto::B_ImpressaoLaserClick);
    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"));
    Panel1->SetAlign(alClient);
    Panel1->SetCaption(QString());

    montarQueries();
    // Owned by the form, but GerarBoleto deletes and remakes it for every slip it generates, so no
    // pointer to it may be kept from one title to the next.
    gbBoleto = new TgbTitulo(this);
    gbBoleto->SetName(QStringLiteral("gbBoleto"));
    ValoresProjetoBoleto();
    montarDuplicata();

    OnShow = Method(this, &TF_eDocImpressaoBoleto::FormShow);
    // Called directly and last: it reads the SQL texts of the print queries, which must exist by
    // then.
    FormCreate(this);
}

TF_eDocImpressaoBoleto::~TF_eDocImpressaoBoleto() {
    // Cleared only while it still points here, so destroying an old form does not wipe the pointer
    // to a newer one.
    if (F_eDocImpressaoBoleto == this) F_eDocImpressaoBoleto = nullptr;
}

// Gives a new title its starting values. It has to be called for each TgbTitulo made, in the
// constructor and again in GerarBoleto. The later filling replaces some of them, such as the place
// of payment and the document kind; the others reach the slip as set here.
void TF_eDocImpressaoBoleto::ValoresProjetoBoleto() {
    TgbTitulo& b = *gbBoleto;
    b.SetTipoOcorrencia(toRemessaRegistrar);
    b.SetLocalPagamento(QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
    // The cast brings the beneficiary to the common base type; without it the three pointers would
    // differ in type and the list could not be deduced.
    for (TgbPessoa* p : {static_cast<TgbPessoa*>(&b.Cedente()), &b.Sacado(), &b.SacadoAvalista()}) {
        p->SetTipoInscricao(tiPessoaFisica);
        p->ContaBancaria().SetImprimirDigitoBoleto(0);
        p->ContaBancaria().SetNossoNumeroRegraPadrao(0);
    }
    b.Cedente().SetCedente7posicoes(false);
    b.SetAceiteDocumento(adNao);
    b.SetImprimeComprovanteEntrega(aNao);
    b.SetImprimeFichaRegistro(tNao);
    b.SetEspecieDocumento(edRecibo);
    b.SetEmissaoBoleto(ebClienteEmite);
    b.SetTipoIdentificadorBoleto(4);
    b.SetCobrancaRegistrada(1);
}

void TF_eDocImpressaoBoleto::FormCreate(TObject*) {
    AvisoNotificacaoExibido = false;
    Empresa = 0;
    ID_SERASA_PEFIN_ITEM = 0;
    Imprimir = 1;
    Faturamento = 0;
    // The texts are kept as first built because GerarBoleto switches blocks and appends an ORDER
    // BY on the query itself. Each run starts again from these copies, or the changes would pile
    // up.
    sql_boleto_laser = Q_Impressao_Boleto_Laser->SQL().Text();
    sql_boleto_avulso = Q_Impressao_Boleto_Avulsa_Laser->SQL().Text();
    {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QStringLiteral("SELECT CALCULO_FATURAMENTO FROM KALDO.CONFIG_KALDO LIMIT 1"));
        q->Open();
        // Without a configuration row the method stays empty and matches none of the METODO tests,
        // so the slip gets the general treatment.
        Metodo_Faturamento = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("CALCULO_FATURAMENTO"))->AsString();
    }
    // "METODO_C" here makes PreencherBoleto read the daily interest as a percentage instead of an
    // amount.
    Calculo_Mora = VarToStr(BuscaConfiguracao(QStringLiteral("calculo_mora")));
    Calculo_Multa = VarToStr(BuscaConfiguracao(QStringLiteral("calculo_multa")));
    RamoAtividade = RamoAtividadeEmpresa(EmpresaAtual().toDouble());
}

void TF_eDocImpressaoBoleto::FormShow(TObject*) { ObservacaoDiasProtesto = 0; }

void TF_eDocImpressaoBoleto::b_SairClick(TObject*) { Close(); }

// Does not return: it raises the text as an exception when the receivable-title screen drives the
// run, and otherwise shows it and aborts. GerarBoleto relies on this and puts no return after its
// guards.
void TF_eDocImpressaoBoleto::Mensagem(const QString& texto) {
    if (ImpressaoBoletoPelaTelaTituloReceber) throw Exception(texto);
    MessageDlg(texto, mtError, mbOKOnly);
    Abort();
}

// Reduces a registration number to its digits at a width of at least 14. "012.345.678-90" becomes
// "01234567890", loses its leading zero and is padded to "00001234567890"; fifteen digits with one
// leading zero come out as fourteen.
QString TF_eDocImpressaoBoleto::FormatarInscricao(const QString& Texto) {
    QString digitos;
    // A plain range test, because isDigit would also let the digits of other scripts through.
    for (QChar c : Texto)
        if (c >= u'0' && c <= u'9') digitos += c;
    // Text without a digit gives fifteen zeros and leaves here; "000" goes on and ends as
    // fourteen.
    if (digitos.isEmpty()) return QStringLiteral("000000000000000");
    // Read as a number: leading zeros go, then at least 14 digits.
    digitos.remove(QRegularExpression(QStringLiteral("^0+")));
    return digitos.size() >= 14 ? digitos : digitos.rightJustified(14, u'0');
}

bool TF_eDocImpressaoBoleto::ExisteBoletoGerado(double SequencialTitulo) {
    // Answers first and spares the query for titles known to have nothing stored.
    if (SemBoletoArmazenado(SequencialTitulo)) return false;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(
        "SELECT /*PRG# 9070*/ 1 FROM KALDO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :SEQ_BOLETO"));
    q.ParamByName(QStringLiteral("SEQ_BOLETO")).SetAsFloat(SequencialTitulo);
    q.Open();
    return !q.IsEmpty();
}

// Writes the title's newest stored slip to a temporary file and returns the path. An empty string
// means there is no usable file, and GerarBoleto then generates a slip. A failing query still
// raises, since it is opened outside the try.
QString TF_eDocImpressaoBoleto::carregarBoleto(double SequencialTitulo) {
    if (SemBoletoArmazenado(SequencialTitulo)) return QString();
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // The id settles which row is newest when two were created at the same moment.
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG# 0000*/ BOLETO_IMPRESSO, NOME_ARQUIVO
  FROM KALDO_FIN.TITULO_RECEBER_BOLETO
 WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY DATA_CRIACAO DESC, ID_TITULO_RECEBER_BOLETO DESC
 LIMIT 1)"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
    q.Open();
    if (q.IsEmpty()) return QString();
    try {
        // Only the stored name's last part, made a valid file name, and only
        // in the private temporary folder: a stored path never chooses where
        // the file goes.
        QString nome = q.FieldByName(QStringLiteral("NOME_ARQUIVO"))->AsString().trimmed();
        // Backslashes are turned first so that fileName() finds the last part of a Windows path on
        // other platforms too: "C:\tmp\a.pdf" gives "a.pdf".
        nome = NomeArquivoValido(QFileInfo(QString(nome).replace(u'\\', u'/')).fileName()).trimmed();
        // What is left may be empty or a folder reference, which cannot be opened as a file. The
        // title's number and the current time then make the name, such as "Tit123" followed by the
        // digits and ".pdf".
        if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String(".."))
            nome = QStringLiteral("Tit") + FloatToStr(SequencialTitulo) + DigitosAgora() + QStringLiteral(".pdf");
        QString pasta;
        PastaTemporaria(pasta);
        // Joined without a separator, so the folder has to come with its trailing one.
        const QString caminho = pasta + nome;
        QFile f(caminho);
        // Truncating matters when the name was used before: a shorter PDF would otherwise keep the
        // tail of the longer one.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
        const QByteArray dados = q.FieldByName(QStringLiteral("BOLETO_IMPRESSO"))->AsBytes();
        // A short write counts as no stored slip, so the caller never gets the path of a cut file.
        // On return f closes, and the caller can open the file.
        if (f.write(dados) != dados.size()) return QString();
        return caminho;
    } catch (const Exception&) {
        return QString();
    }
}

// Has the database draw the number for the title on the current row, then reads it back from the
// title's own record; what the SELECT itself returns is not used.
QString TF_eDocImpressaoBoleto::GerarNossoNumeroTitulo() {
    TDatabase* banco = Q_Impressao_Boleto_Laser->Database();
    const double titulo = Numero(Q_Impressao_Boleto_Laser, "SEQUENCIAL_TITULO_RECEBER");
    // One statement: outside a transaction it is a transaction of its own,
    // committed with the counter's lock released as it ends; inside a
    // caller's the number goes with the caller's commit or rollback.
    TParams p;
    p.CreateParam(ftFloat, QStringLiteral("p_sequencial_titulo_receber"), ptInput).SetAsFloat(titulo);
    banco->Execute(QStringLiteral("SELECT KALDO_FIN_PKG_TITULO_RECEBER.GERANOSSONUMERO(:p_sequencial_titulo_receber)"), &p);
    return VarToStr(BuscaValorCampo(QStringLiteral("KALDO_FIN.TITULO_RECEBER"), QStringLiteral("NUMERO_TITULO_BANCO"),
                                    QStringLiteral("sequencial_titulo_receber"), titulo));
}

// Splits the text into the lines stored with the slip. The result has exactly eight entries,
// because GerarBoleto reads positions 0 to 7 without a check. A processed remark is cut at its
// full stops; when it is blank, the first eight instructions are taken instead, one per line.
QStringList TF_eDocImpressaoBoleto::LinhasInstrucao(const QString& ObservacaoProcessada, const QStringList& Instrucoes) {
    QStringList linhas;
    if (!ObservacaoProcessada.trimmed().isEmpty()) {
        QString resto = ObservacaoProcessada;
        // Line breaks are dropped without a blank in their place, so full stops alone decide where
        // a line ends.
        resto.remove(u'\r');
        resto.remove(u'\n');
        bool acabou = false;
        for (int i = 0; i < 8; ++i) {
            resto = resto.trimmed();
            const qsizetype ponto = resto.indexOf(u'.');
            // "Pagar no banco. Sem aceite" gives one line and seven blanks: text after the last
            // full stop makes no line, and the blanks keep the count at eight.
            if (acabou || ponto < 0) {
                acabou = true;
                linhas << QString();
                continue;
            }
            // The full stop stays with its line. What a sentence has beyond 70 characters is
            // dropped, not moved on, since the search resumes after the full stop.
            linhas << resto.left(ponto + 1).left(70);
            resto = resto.mid(ponto + 1);
        }
    } else {
        for (int i = 0; i < 8; ++i) linhas << (i < Instrucoes.size() ? Instrucoes.at(i).left(70) : QString());
    }
    return linhas;
}

// Builds the instruction lines, settles the document kind, and returns the bank's remark with its
// variables replaced, or an empty string when there is none; GerarBoleto passes that on to
// LinhasInstrucao. PreencherBoleto must have run, because the correspondent bank is read from the
// account it filled.
QString TF_eDocImpressaoBoleto::MontarInstrucoes(int OpcaoValor, bool Laser) {
    TQuery* q = Q_Impressao_Boleto_Laser;
    TgbTitulo& b = *gbBoleto;
    const QString correspondente = b.Cedente().ContaBancaria().BancoCorrespondente();
    const int banco = static_cast<int>(Codigo_Banco);
    // Set to zero first, as only a bank with a remark gives it another value below.
    b.SetGeraObsevacaoPadraoVariaveis(0);
    QStringList instrucoes;

    // A correspondent bank's remark takes the place of the title's own bank's.
    const TObservacaoBanco observacao =
        LerObservacaoBanco(!correspondente.isEmpty() ? StrToFloat(correspondente) : Codigo_Banco,
                           q->FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))->Value());
    QString processada;
    // An empty and a null remark both count as none. The answer also decides further down whether
    // METODO_E adds its standard texts.
    const bool temObservacao = !observacao.vazia && !observacao.nula;
    if (temObservacao) {
        if (correspondente != QLatin1String("320")) instrucoes << QStringLiteral("  ");
        b.SetGeraObsevacaoPadraoVariaveis(observacao.modo);
        processada = SubstituirVariaveisObservacao(observacao.texto, observacao.modo, OpcaoValor);
        instrucoes << processada;
    }
    // Keeps the remark as written, before its variables are replaced.
    V_ObservacaoBoleto = observacao.vazia ? QString() : observacao.texto;

    const QString especie = Texto(q, "ESPECIE_BOLETO").trimmed();
    // Other codes leave the receipt kind set by ValoresProjetoBoleto, unless a billing method
    // below turns it into an invoice.
    if (especie == QLatin1String("DM")) b.SetEspecieDocumento(edDuplicataMercantil);
    else if (especie == QLatin1String("DMI")) b.SetEspecieDocumento(edDuplicataMercantialIndicacao);

    const double valor = Numero(q, "VALOR");
    const QString multa = Texto(q, "MULTA");
    if (Metodo_Faturamento == QLatin1String("METODO_B") && Numero(q, "EMPRESA_LOCAL") == 1) {
        instrucoes << QStringLiteral("  ");
        if (!Laser) {
            // A title of exactly 300.00 gets the 20-day text; 300.01 gets the 5-day one.
            instrucoes << (valor > 300 ? QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO")
                                       : QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"));
            instrucoes << QStringLiteral("  ");
        }
        instrucoes << QStringLiteral("C.N.P.J./CEDENTE - ") + Texto(Q_DadosCedente, "CGC");
        instrucoes << QStringLiteral("  ");
        if (!temObservacao) instrucoes << QStringLiteral("  ") << QStringLiteral("  ");
        instrucoes << QStringLiteral("(") + Texto(q, "CODIGO_CLIENTE_REPRESENTANTE") + QStringLiteral(") (NF: ") +
                          FloatToStr(Numero(q, "NOTA_SAIDA")) + QStringLiteral(")");
    } else if (Metodo_Faturamento == QLatin1String("METODO_E") && !temObservacao) {
        // Bank 453 is tested before the correspondent, so it gets these texts even when the
        // correspondent is 320.
        if (banco == 453) {
            b.SetEspecieDocumento(edFatura);
            // With OpcaoValor 2 the amount already includes fine and interest, as the closing
            // lines say, so a further charge is not announced.
            if (OpcaoValor != 2) instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa + QStringLiteral("%");
            instrucoes << QStringLiteral("Sujeito a protesto apos 05 dias do vencimento");
        } else if (correspondente != QLatin1String("320")) {
            b.SetEspecieDocumento(edFatura);
            // The laser slip carries these texts for every bank that gets here; the other slip
            // becomes an invoice for bank 1 too, but without the texts.
            if (Laser) {
                instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa + QStringLiteral("%");
                if (ObservacaoDiasProtesto == 0) instrucoes << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento");
                instrucoes << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
            } else if (banco != 1) {
                if (OpcaoValor != 2) instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa + QStringLiteral("%");
                instrucoes << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
                if (ObservacaoDiasProtesto == 0) instrucoes << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento");
            }
        }
    } else if (Metodo_Faturamento == QLatin1String("METODO_H") && banco == 107) {
        b.SetEspecieDocumento(edFatura);
        // MULTA works as a daily rate on the title's value: 0.002 on 1000.00 announces 2.00 a day.
        if (OpcaoValor != 2)
            instrucoes << QStringLiteral("Após o vencimento cobrar R$") +
                              FormatFloat(QStringLiteral(",0.00"), Numero(q, "MULTA") * valor) +
                              QStringLiteral(" diários, referentes a mora.");
        instrucoes << QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
    }
    // Added after the billing method's own texts, so these two lines end the list whatever the
    // method.
    if (OpcaoValor == 2) {
        instrucoes << QStringLiteral(
            "ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.");
        instrucoes << QStringLiteral("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");
    }
    b.SetInstrucoes(instrucoes);
    return processada;
}

// Chooses the portfolio code for the slip. Fixed codes of certain banks come first, then the row's
// CARTEIRA_IMPRESSAO, and CARTEIRA only when that one is null.
QString TF_eDocImpressaoBoleto::CarteiraBoleto() const {
    TQuery* q = Q_Impressao_Boleto_Laser;
    const int banco = static_cast<int>(Codigo_Banco);
    const int registrada = Inteiro(q, "COBRANCA_REGISTRADA");
    if (!Nulo(q, "CARTEIRA_IMPRESSAO")) {
        const int tipoCobranca = Inteiro(q, "TIPO_COBRANCA_CARTEIRA");
        if (banco == 741) return QStringLiteral("19");
        // Bank 399 replaces a filled CARTEIRA_IMPRESSAO only for charge type 0; with another type
        // the column's value stands.
        if (banco == 399 && registrada == 1 && tipoCobranca == 0) return QStringLiteral("CSB");
        if (banco == 399 && registrada == 0 && tipoCobranca == 0) return QStringLiteral("CNR");
        return Texto(q, "CARTEIRA_IMPRESSAO");
    }
    if (banco == 453) return QStringLiteral("CS-46");
    if (banco == 422 && Metodo_Faturamento == QLatin1String("METODO_H")) return QStringLiteral("02");
    // Without CARTEIRA_IMPRESSAO the charge type does not matter, and any registration value other
    // than 1 gives "CNR".
    if (banco == 399) return registrada == 1 ? QStringLiteral("CSB") : QStringLiteral("CNR");
    if (banco == 741) return QStringLiteral("19");
    return Texto(q, "CARTEIRA");
}

// Copies the current title row, the beneficiary's registry row and the agency row into gbBoleto.
// Laser decides how the beneficiary's code is written; OpcaoValor decides whether discount and
// interest go along. Later assignments override earlier ones in several places, so the order of
// the blocks counts.
void TF_eDocImpressaoBoleto::PreencherBoleto(int OpcaoValor, bool Laser) {
    TQuery* q = Q_Impressao_Boleto_Laser;
    TgbTitulo& b = *gbBoleto;
    TgbCedente& ced = b.Cedente();
    TgbContaBancaria& conta = ced.ContaBancaria();
    const int banco = static_cast<int>(Codigo_Banco);

    // The row's own text wins, then the fixed text of bank 341, then the city; the starting text
    // of ValoresProjetoBoleto never stays.
    if (!Nulo(q, "LOCAL_PAGAMENTO")) b.SetLocalPagamento(Texto(q, "LOCAL_PAGAMENTO"));
    else if (banco == 341) b.SetLocalPagamento(QStringLiteral("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ"));
    else b.SetLocalPagamento(Texto(q, "CIDADE"));
    ced.SetLinhaDigitavelRecibPagador(Texto(q, "LINHA_DIGITAVEL_RECIB_PAGADOR"));
    b.SetDataVencimento(q->FieldByName(QStringLiteral("DATA_VENCIMENTO"))->AsDateTime());
    b.SetDataJuliana(Texto(q, "VENCIMENTO_JULIANO"));
    b.SetParcela(Texto(q, "PARCELA"));
    b.SetTipoIdentificadorBoleto(Inteiro(q, "TIPO_IDENTIFICADOR_BOLETO"));
    b.SetCobrancaRegistrada(Inteiro(q, "COBRANCA_REGISTRADA"));
    // Banks 107 and 741 use the slip of bank 237. From here on the engine's bank can differ from
    // banco, which still means the title's own.
    conta.Banco().SetCodigo(banco == 107 || banco == 741 ? QStringLiteral("237") : Texto(q, "CODIGO_BANCO"));
    ced.SetNome(!Texto(q, "NOME_CEDENTE").isEmpty() ? Texto(q, "NOME_CEDENTE") : Texto(Q_DadosCedente, "CEDENTE"));
    // Comes after the general rule because it replaces the name just set.
    if (banco == 604 && !Laser) ced.SetNome(Texto(q, "NOME_BENEFICIARIO"));
    if (Inteiro(q, "IMPRIME_ENDERECO_CEDENTE") == 1) ced.SetEnderecoCedente(Texto(q, "ENDERECO_CEDENTE"));
    ced.SetIdentificacaoEmpresa(Texto(q, "IDENTIFICACAO_EMPRESA_COBRANCA"));
    ced.SetCodigoEmpresaBanco(Texto(q, "CODIGO_EMPRESA_BANCO"));
    // The code is padded to nine digits: 12345 becomes "000012345". A longer code is not cut.
    const QString nove = QStringLiteral("000000000");
    if (Laser) {
        ced.SetCodigoCedente(FormatFloat(nove, Numero(q, "CODIGO_CEDENTE")));
        ced.SetDigitoCodigoCedente(Texto(q, "DIGITO_CEDENTE"));
        ced.SetCodigoConvenio(Texto(q, "CODIGO_EMPRESA_BANCO"));
    } else if (banco == 707) {
        ced.SetCodigoCedente(FormatFloat(nove, Numero(q, "CODIGO_CEDENTE_DAYCOVAL")));
        ced.SetDigitoCodigoCedente(Texto(q, "DIGITO_CEDENTE_DAYCOVAL"));
        ced.SetCodigoConvenio(Texto(q, "OPERACAO_DAYCOVAL"));
    } else if (banco == 224) {
        // Bank 224 keeps the general code and digit but takes its agreement from the same column
        // as bank 707.
        ced.SetCodigoCedente(FormatFloat(nove, Numero(q, "CODIGO_CEDENTE")));
        ced.SetDigitoCodigoCedente(Texto(q, "DIGITO_CEDENTE"));
        ced.SetCodigoConvenio(Texto(q, "OPERACAO_DAYCOVAL"));
    } else {
        // For bank 33 a code of up to seven characters is padded to seven, not nine: 12345 becomes
        // "0012345".
        const bool sete = banco == 33 && Texto(q, "CODIGO_CEDENTE").size() <= 7;
        ced.SetCodigoCedente(FormatFloat(sete ? QStringLiteral("0000000") : nove, Numero(q, "CODIGO_CEDENTE")));
        ced.SetDigitoCodigoCedente(Texto(q, "DIGITO_CEDENTE"));
        ced.SetCodigoConvenio(Texto(q, "CODIGO_EMPRESA_BANCO"));
    }
    // Exactly seven characters at bank 104 turn the flag on. The laser slip keeps the false set by
    // ValoresProjetoBoleto.
    if (!Laser) ced.SetCedente7posicoes(banco == 104 && Texto(q, "CODIGO_CEDENTE").size() == 7);
    conta.SetNumeroConta(Texto(q, "CONTA_CORRENTE_DEFAULT"));
    conta.SetDigitoConta(Texto(q, "DIGITO_CONTA_CORRENTE_DEFAULT"));
    conta.SetTipoConta(Texto(q, "TIPO_CONTA"));
    // Null becomes an empty string, which the tests here and in MontarInstrucoes read as no
    // correspondent.
    conta.SetBancoCorrespondente(VarIsNull(Banco_Correspondente) ? QString() : VarToStr(Banco_Correspondente));
    conta.SetUsoBanco(Texto(q, "USO_BANCO_COBRANCA"));
    conta.SetImprimirDigitoBoleto(Inteiro(q, "IMPRIME_DIGITO_VERIFICADOR"));
    conta.SetCIP(Texto(q, "CIP"));
    conta.SetNossoNumeroRegraPadrao(Inteiro(q, "NOSSO_NUMERO_REGRA_PADRAO"));
    conta.SetBoletoResponsabilidade(Nulo(q, "BOLETO_RESPONSABILIDADE") ? QStringLiteral("B")
                                                                        : Texto(q, "BOLETO_RESPONSABILIDADE"));
    b.SetAceiteDocumento(Texto(q, "ACEITE_COBRANCA") == QLatin1String("S") ? adSim : adNao);
    // Must follow the beneficiary block above, whose agreement it replaces for these two banks.
    if (banco == 246 || banco == 643) ced.SetCodigoConvenio(Texto(q, "CODIGO_CONVENIO_PAGAMENTO"));
    if (banco == 453) {
        const QString id = Texto(q, "IDENTIFICACAO_EMPRESA_COBRANCA");
        // The identification holds the contract at fixed places, counted from 0: "0000AB12345678"
        // gives type "AB", number "1234567" and digit "8". A shorter text gives shorter or empty
        // parts, not an error.
        conta.SetTipoContrato(id.mid(4, 2));
        conta.SetNumeroContrato(id.mid(6, 7));
        conta.SetDigitoContrato(id.mid(13, 1));
    }
    // With correspondent 320 the beneficiary also gets legal name, registration number and full
    // address from the registry row.
    if (conta.BancoCorrespondente() == QLatin1String("320")) {
        ced.SetRazaoSocial(Texto(Q_DadosCedente, "CEDENTE"));
        ced.SetNumeroCPFCGC(InscricaoQuinzeDigitos(Texto(Q_DadosCedente, "CGC")));
        ced.Endereco().SetRua(Texto(Q_DadosCedente, "ENDERECO"));
        ced.Endereco().SetCEP(Texto(Q_DadosCedente, "CEP"));
        ced.Endereco().SetBairro(Texto(Q_DadosCedente, "BAIRRO"));
        ced.Endereco().SetCidade(Texto(Q_DadosCedente, "CIDADE"));
        ced.Endereco().SetEstado(Texto(Q_DadosCedente, "UF"));
    }
    // Runs after the block for correspondent 320, so the title row's street replaces the
    // registry's when both apply.
    if (conta.Banco().Codigo() == QLatin1String("399") && Inteiro(q, "COBRANCA_REGISTRADA") == 0) {
        ced.Endereco().SetRua(Texto(q, "ENDERECO_CEDENTE"));
        ced.Endereco().SetComplemento(Texto(q, "COMPLEMENTO_CEDENTE"));
    }

    // Agency and account.
    conta.SetCodigoAgencia(Texto(Q_AgenciaBoleto, "CODIGO_AGENCIA_DEFAULT"));
    conta.SetDigitoAgencia(Texto(Q_AgenciaBoleto, "DIGITO_AGENCIA_DEFAULT"));
    conta.SetCodigoAgenciaCorrespondente(Texto(Q_AgenciaBoleto, "CODIGO_AGENCIA_CORRESPONDENTE"));
    conta.SetDigitoAgenciaCorrespondente(Texto(Q_AgenciaBoleto, "DIGITO_AGENCIA_CORRESPONDENTE"));
    conta.SetNumeroContaCorrespondente(Texto(Q_AgenciaBoleto, "NUMERO_CONTA_CORRESPONDENTE"));
    conta.SetDigitoContaCorrespondente(Texto(Q_AgenciaBoleto, "DIGITO_CONTA_CORRESPONDENTE"));
    conta.SetPostoAgencia(Texto(Q_AgenciaBoleto, "POSTO_AGENCIA"));
    V_PostoAgencia = Texto(Q_AgenciaBoleto, "POSTO_AGENCIA");
    // Six texts in a fixed order with five bars between them. Empty ones keep their place: agency
    // "1234", digit "5" and no correspondent give "1234|5||||".
    V_DadosAgenciaBoleto = QStringList{Texto(Q_AgenciaBoleto, "CODIGO_AGENCIA_DEFAULT"),
                                       Texto(Q_AgenciaBoleto, "DIGITO_AGENCIA_DEFAULT"),
                                       Texto(Q_AgenciaBoleto, "CODIGO_AGENCIA_CORRESPONDENTE"),
                                       Texto(Q_AgenciaBoleto, "DIGITO_AGENCIA_CORRESPONDENTE"),
                                       Texto(Q_AgenciaBoleto, "NUMERO_CONTA_CORRESPONDENTE"),
                                       Texto(Q_AgenciaBoleto, "DIGITO_CONTA_CORRESPONDENTE")}
                               .join(u'|');
    // Left open: the run's next title of the same accounts reads it again.

    // Document, portfolio and values.
    b.SetDataDocumento(q->FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime());
    b.SetNumeroDocumento(NomeArquivoValido(Texto(q, "NUMERO_TITULO")));
    b.SetDataProcessamento(Now());
    // Has to be this title's number, which GerarBoleto draws just before the filling.
    b.SetNossoNumero(NumeroBoletoTitulo);
    b.SetCarteira(CarteiraBoleto());
    b.SetValorDocumento(Valor(q, "VALOR"));
    // For OpcaoValor 2 the value is already brought up to date, so rebate, discount and interest
    // are left unset.
    if (OpcaoValor != 2) {
        // VALOR_DESCONTO goes to one side only: a rebate for these three methods, a discount for
        // the others. Setting both would take it off twice.
        const bool abatimento = Metodo_Faturamento == QLatin1String("METODO_C") ||
                                Metodo_Faturamento == QLatin1String("METODO_H") ||
                                Metodo_Faturamento == QLatin1String("METODO_E");
        if (abatimento) b.SetValorAbatimento(Valor(q, "VALOR_DESCONTO"));
        if (Metodo_Faturamento == QLatin1String("METODO_E"))
            b.SetDataAbatimento(q->FieldByName(QStringLiteral("DATA_DESCONTO"))->AsDateTime());
        if (!abatimento) {
            b.SetDataDesconto(q->FieldByName(QStringLiteral("DATA_DESCONTO"))->AsDateTime());
            b.SetValorDesconto(Valor(q, "VALOR_DESCONTO"));
        }
        // Under METODO_C the column is a percentage a day: 0.10 on 500.00 gives 0.50. Otherwise it
        // is already the daily amount.
        const double mora = Numero(q, "MORA_DIARIA");
        b.SetValorMoraJuros(Currency(Calculo_Mora == QLatin1String("METODO_C")
                                                     ? mora / 100 * Numero(q, "VALOR")
                                                     : mora));
    }
}

// Fills the payer and then the parts that depend on parameters: the rebate, the guarantor and the
// delivery receipt. Q_Parametros and Q_ParametrosFinanceiro must be open for the title's company.
void TF_eDocImpressaoBoleto::PreencherPagador() {
    TQuery* q = Q_Impressao_Boleto_Laser;
    TgbTitulo& b = *gbBoleto;
    b.Sacado().SetNome(Texto(q, "NOME_CLIENTE"));
    // Only "F" means a natural person, whose number goes as stored; any other value is a legal
    // person, whose number goes through InscricaoQuinzeDigitos.
    if (Texto(q, "TIPO_INSCRICAO") == QLatin1String("F")) {
        b.Sacado().SetTipoInscricao(tiPessoaFisica);
        b.Sacado().SetNumeroCPFCGC(Texto(q, "CNPJ_CLIENTE"));
    } else {
        b.Sacado().SetTipoInscricao(tiPessoaJuridica);
        b.Sacado().SetNumeroCPFCGC(InscricaoQuinzeDigitos(Texto(q, "CNPJ_CLIENTE")));
    }
    b.Sacado().Endereco().SetRua(Texto(q, "ENDERECO"));
    b.Sacado().Endereco().SetCEP(Texto(q, "CEP"));
    b.Sacado().Endereco().SetBairro(Texto(q, "BAIRRO"));
    b.Sacado().Endereco().SetCidade(Texto(q, "CIDADE"));
    b.Sacado().Endereco().SetEstado(Texto(q, "UF"));
    // A non-zero ObservacaoValorAbatimento holds this rebate back. GerarBoleto zeroes it for each
    // new slip, before the remark is processed.
    const bool desconto = !Q_Parametros->IsEmpty() && Inteiro(Q_Parametros, "DESCONTO_ABATIMENTO_BOLETO") == 1 &&
                          ObservacaoValorAbatimento == 0;
    b.SetDescontoAbatimento(desconto ? Valor(q, "DESCONTO_ABATIMENTO") : Currency());
    // A correspondent bank brings the guarantor onto the slip even when the row's flag is off.
    if (!VarIsNull(Banco_Correspondente) || Inteiro(q, "IMPRIME_SACADOR_AVALISTA") == 1) {
        b.SacadoAvalista().SetNome(Texto(q, "SACADOR_AVALISTA"));
        b.SacadoAvalista().SetNumeroCPFCGC(FormatarInscricao(Texto(q, "SACADOR_AVALISTA_CNPJ")));
    }
    // Without a parameter row the slip keeps the setting of ValoresProjetoBoleto, which is no
    // receipt.
    if (!Q_ParametrosFinanceiro->IsEmpty())
        b.SetImprimeComprovanteEntrega(Inteiro(Q_ParametrosFinanceiro, "IMPRIME_COMPROVANTE_ENTREGA") == 1 ? aSim
                                                                                                         : aNao);
}

// Handles every title the query finds, reusing its stored slip or making one. Origem "A" selects
// by the other criterion and sorts by invoice; regerar asks for a new slip even if one is stored;
// Enviar is what the notification gets; SomenteLinhaDigitavel lets titles without approval
// through. Failed guards leave by exception, not through the result.
bool TF_eDocImpressaoBoleto::GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor,
                                         TDateTime DataBase, const QString& Justificativa, bool regerar, bool Enviar,
                                         bool SomenteLinhaDigitavel) {
    bool Result = true;
    QStringList arquivos;
    QStringList mensagemInstrucao;
    bool imprimirLista = false;
    TQuery* q = Q_Impressao_Boleto_Laser;
    q->Close();
    q->SQL().Clear();
    VDivergenciaHomologacao = false;

    // F_eDoc may be null, so it is tested before its tabs are looked at. The single-slip SQL
    // serves only while that form is showing with one of the two tabs visible.
    const bool centroAvulso = F_eDoc != nullptr && F_eDoc->Showing() &&
                              (F_eDoc->TabSheetNFe->TabVisible() || F_eDoc->TabSheetNFSe->TabVisible());
    q->SQL().SetText(centroAvulso ? sql_boleto_avulso : sql_boleto_laser);
    const QStringList ambos{QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")};
    // Both blocks are switched off and then one is switched on, so exactly one criterion filters
    // the run.
    AtivaBlocosSQL(*q, ambos, false);
    if (Origem == QLatin1String("A")) {
        AtivaBlocosSQL(*q, {QStringLiteral("CRITERIO-01")}, true);
        // Added at the very end of the text, so the kept SQL must not bring an ORDER BY of its
        // own.
        q->SQL().Add(QStringLiteral(" ORDER BY t.nota_saida, t.sequencial_titulo_receber "));
    } else {
        AtivaBlocosSQL(*q, {QStringLiteral("CRITERIO-00")}, true);
        q->SQL().Add(QStringLiteral(" ORDER BY t.sequencial_titulo_receber "));
    }
    q->ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(DataBase);
    q->ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(OpcaoValor);
    q->Open();
    q->First();
    // Mensagem raises, so from here on there is a first row to read.
    if (q->IsEmpty()) Mensagem(QStringLiteral("Não há boletos a serem impressos!"));

    // With this column filled, the title needs neither bank nor account, and both checks are
    // passed over.
    if (Texto(q, "SUPPLIER_CODIGO_AUTORIZACAO").trimmed().isEmpty()) {
        if (Nulo(q, "CODIGO_BANCO"))
            Mensagem(QStringLiteral("O título referente a nota ") + Texto(q, "NOTA_SAIDA") +
                     QStringLiteral(" não esta relacionado a nenhum banco!"));
        if (Nulo(q, "CONTA_CORRENTE_DEFAULT"))
            Mensagem(QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"));
    }
    // Failure to install the libraries stops the run only for the receivable-title screen;
    // elsewhere the user is told and the run goes on.
    try {
        if (!DLLDisponivel(QStringLiteral("PDFSplitMerge.DLL")) || !DLLDisponivel(QStringLiteral("pdfkit.dll")))
            InstalaPDFSplitMerge(false);
    } catch (const EAbort&) {
        // EAbort is itself an Exception, so without this earlier clause a silent abort would end
        // up as the message below.
        throw;
    } catch (const Exception&) {
        const QString texto = QStringLiteral(
            "É necessário Registrar as Dlls PDFSplitMerge.DLL e pdfkit.dll! Por favor, contacte o Setor de T.I. ");
        if (ImpressaoBoletoPelaTelaTituloReceber) throw Exception(texto);
        MessageDlg(texto, mtError, mbOKOnly);
    }
    const Variant empresaTitulo = q->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
    // Each query is closed before its parameter changes and then opened again; left open, it would
    // keep the rows of an earlier run's company.
    Q_ParametrosFinanceiro->Close();
    Q_ParametrosFinanceiro->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresaTitulo);
    Q_ParametrosFinanceiro->Open();
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresaTitulo);
    Q_Parametros->Open();
    Q_DadosCedente->Close();
    Q_DadosCedente->ParamByName(QStringLiteral("EMPRESA")).SetValue(q->FieldByName(QStringLiteral("EMPRESA_LOCAL"))->Value());
    Q_DadosCedente->Open();

    // The remark variables' look-ups and the stored-boleto check of every
    // title of the run, read at once; nothing the run writes changes them.
    QList<double> titulos;
    // A first pass only collects the title numbers. It leaves the query at its end, so without the
    // First() below the main loop would not run.
    for (; !q->Eof(); q->Next()) titulos << Numero(q, "SEQUENCIAL_TITULO_RECEBER");
    q->First();
    LerVariaveisCorrida(titulos);
    // Drops the look-ups on every way out, exceptions and Abort included. It refers to the member
    // itself, so the form keeps none of them after the run.
    struct FimCorrida {
        std::shared_ptr<TVariaveisCorrida>& v;
        ~FimCorrida() { v.reset(); }
    } fimCorrida{variaveisCorrida_};

    bool flagEnviar = false, flagLista = false;
    bool agenciaLida = false;
    Variant agenciaConta, agenciaCorrespondente;
    while (!q->Eof()) {
        const double titulo = Numero(q, "SEQUENCIAL_TITULO_RECEBER");
        // Checked title by title as the run reaches it, not for all of them beforehand.
        if (Texto(q, "SITUACAO_APROVACAO") != QLatin1String("A") && !SomenteLinhaDigitavel)
            Mensagem(QStringLiteral(
                "Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!"));

        // Such a title is neither sent nor put on the print list.
        if (Origem == QLatin1String("A") && Enviar && Inteiro(q, "NAO_EMITE_BOLETO_FATURAMENTO") == 1) {
            flagEnviar = false;
            flagLista = false;
        } else if (EnviaBoletoApenasSeNaoExistir() == 1) {
            // Under setting 1 only a title without a stored slip goes on the print list; sending
            // follows Enviar either way.
            flagLista = imprimirLista = !ExisteBoletoGerado(titulo);
            flagEnviar = Enviar;
        } else if (EnviaBoletoApenasSeNaoExistir() == 0) {
            flagLista = imprimirLista = true;
            flagEnviar = Enviar;
        }
        // A reused slip skips the filling that sets these, so without clearing they would still
        // show the previous title's texts.
        V_DadosAgenciaBoleto.clear();
        V_PostoAgencia.clear();
        V_ObservacaoBoleto.clear();
        if (!Texto(q, "SUPPLIER_CODIGO_AUTORIZACAO").trimmed().isEmpty()) regerar = false;

        QString caminho;
        if (!regerar) {
            caminho = carregarBoleto(titulo);
            if (!caminho.isEmpty()) {
                // A stored slip is notified only for operation "N"; if that fails, the request to
                // print is taken back too.
                if (Operacao == QLatin1String("N")) {
                    if (GerarNotificacaoEnvioBoleto(titulo, flagEnviar)) {
                        Result = true;
                    } else {
                        Result = false;
                        imprimirLista = false;
                        regerar = false;
                    }
                } else {
                    Result = true;
                }
            }
        }
        // An empty path leads to generation for any of three reasons: a new slip was asked for,
        // none was stored, or the stored one could not be written out.
        if (caminho.isEmpty()) {
            // A fresh slip for every title: nothing of the previous customer's carries over.
            delete gbBoleto;
            gbBoleto = new TgbTitulo(this);
            gbBoleto->SetName(QStringLiteral("gbBoleto"));
            ValoresProjetoBoleto();
            ObservacaoValorAbatimento = 0;
            ObservacaoDiasProtesto = 0;

            Seq_Titulo = titulo;
            Codigo_Banco = Numero(q, "CODIGO_BANCO");
            Banco_Correspondente = q->FieldByName(QStringLiteral("BANCO_CORRESPONDENTE"))->Value();
            conta_correspondente = q->FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))->Value();
            // The accounts' agencies are read again only when the title's
            // accounts differ from the last one's: the run does not change them.
            const Variant contaDefault = q->FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))->Value();
            // agenciaLida covers the run's first title: the remembered accounts are still null
            // then and would match a title whose accounts are null, leaving an earlier run's
            // agency in use.
            if (!agenciaLida || !Q_AgenciaBoleto->Active() || contaDefault != agenciaConta ||
                conta_correspondente != agenciaCorrespondente) {
                Q_AgenciaBoleto->Close();
                Q_AgenciaBoleto->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(contaDefault);
                Q_AgenciaBoleto->ParamByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).SetValue(conta_correspondente);
                Q_AgenciaBoleto->Open();
                agenciaLida = true;
                agenciaConta = contaDefault;
                agenciaCorrespondente = conta_correspondente;
            }
            // Drawn only for a slip generated here; a reused slip keeps the number it was printed
            // with.
            NumeroBoletoTitulo = GerarNossoNumeroTitulo();
            // Bank and account are taken as a pair, both from the correspondent or both from the
            // title, so that the range check looks at accounts that belong together.
            if (!VarIsNull(Banco_Correspondente)) {
                banco_NN = Banco_Correspondente.toDouble();
                sequencial_conta = conta_correspondente.toDouble();
            } else {
                banco_NN = Codigo_Banco;
                sequencial_conta = Numero(q, "SEQ_CONTA_CORRENTE_DEFAULT");
            }
            if (AcabouFaixaNN()) AcabouFaixaNN()(static_cast<double>(banco_NN), static_cast<double>(sequencial_conta));
            if (Inteiro(q, "UTILIZA_COBREBEMX") == 1) {
                // The kit gets bank 104's number without its first character: "1234" becomes
                // "234".
                if (static_cast<int>(Codigo_Banco) == 104) NumeroBoletoTitulo.remove(0, 1);
                ImprimirBoletoCobreBemX();
                // Ends the whole run after the kit's call, so neither the engine's path below nor
                // the final print call is reached.
                Abort();
            }

            // The order matters: MontarInstrucoes needs the correspondent bank set here, and the
            // barcode's typed line is read only after the payer is filled as well.
            PreencherBoleto(OpcaoValor);
            const QString processada = MontarInstrucoes(OpcaoValor);
            TgbTitulo& b = *gbBoleto;
            PreencherPagador();
            const QString linhaDigitavel = b.CodigoBarra()->LinhaDigitavel();
            // Cut at 70 characters like the instruction lines it is stored with.
            const QString localPagamento = b.LocalPagamento().left(70);
            const QStringList linhas = LinhasInstrucao(processada, b.Instrucoes());

            if (ImpressaoBoletoPelaTelaTituloReceber) {
                // Only the receivable-title screen makes this comparison. This method resets
                // VDivergenciaHomologacao only at its start, so once it is true the run generates
                // no further slip, though stored ones are still taken.
                ValidaHomologacaoBoleto(titulo);
                if (ExisteDivergenciaHomologacao()) VDivergenciaHomologacao = true;
            }
            if (!VDivergenciaHomologacao) {
                try {
                    // The file comes first because GravarBoletoGerado takes its path, and the
                    // notification follows once the slip is recorded.
                    caminho = b.GerarPDF(QStringLiteral("X"), Origem, mensagemInstrucao);
                    GravarBoletoGerado(caminho, Origem, titulo, Numero(q, "VALOR"), Justificativa, linhaDigitavel,
                                       linhas.at(0), linhas.at(1), linhas.at(2), linhas.at(3), linhas.at(4),
                                       linhas.at(5), linhas.at(6), linhas.at(7), localPagamento, mensagemInstrucao,
                                       !regerar);
                    Result = true;
                    if (Origem == QLatin1String("A")) {
                        // For origin "A" a failed notification cancels the printing and makes the
                        // result false. Other origins pass the file's path along, and the answer
                        // does not count.
                        if (!GerarNotificacaoEnvioBoleto(titulo, flagEnviar)) {
                            imprimirLista = false;
                            Result = false;
                        }
                    } else {
                        GerarNotificacaoEnvioBoleto(titulo, caminho, flagEnviar);
                        Result = true;
                    }
                } catch (...) {
                    Result = false;
                    throw;
                }
            }
        }
        // A title held back by a divergence has no path and stays off the list.
        if (flagLista && !caminho.isEmpty()) arquivos << caminho;
        q->Next();
    }
    // One call after the loop prints the files in the query's order. A Faturamento other than 0
    // skips it; FormCreate starts it at 0.
    if (imprimirLista && Faturamento == 0) Result = ImprimeBoletosGerados(arquivos);
    return Result;
}

} // namespace kaldo
