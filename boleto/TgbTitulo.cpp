/*
 * Holds the behaviour behind the title model: fitting text into fixed-width fields, copying titles
 * with all their parts, the list that owns them, and the registry of bank rule sets. A title does
 * no bank arithmetic itself; it resolves its account's bank code to a factory, creates a rule set
 * and passes itself in. The registry loads the built-in rule sets at the first lookup or outside
 * registration, and an entry once added stays for the life of the program.
 */
#include "boleto/TgbTitulo.h"

#include "boleto/TgbCobCodBar.h"
#include "boleto/TgbRegraBanco.h"
#include "platform/sys/Formats.h"

#include <algorithm>
#include <mutex>

namespace kaldo {

namespace {

// Folds an accented capital to its base letter, such as U+00C3 to "A" and U+00C7 to "C". Whatever
// has no case here becomes one blank, so the length never changes. Lower case is not handled; the
// caller converts first.
QChar SemAcento(char16_t c) {
    if (c >= 0xC0 && c <= 0xC4) return u'A';
    if (c == 0xC7) return u'C';
    if (c >= 0xC8 && c <= 0xCB) return u'E';
    if (c >= 0xCC && c <= 0xCF) return u'I';
    if (c == 0xD1) return u'N';
    if (c >= 0xD2 && c <= 0xD6) return u'O';
    if (c >= 0xD9 && c <= 0xDC) return u'U';
    return u' ';
}

// Limited to ASCII on purpose of the field format: QChar's own letter test would accept accented
// letters as well.
bool DigitoOuLetraAscii(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

} // namespace

// Makes a field of exactly Tamanho characters in capitals without accents. Short text is padded,
// long text is cut on the side away from its alignment: at size 3, "7" right-aligned with "0"
// gives "007", and "12345" gives "345" right-aligned but "123" left-aligned.
QString AjustarCampo(const QString& Texto, int Tamanho, bool AlinharEsquerda, QChar Preenchimento) {
    // The fill character obeys the same alphabet as the text: a lower-case letter is raised to a
    // capital, and anything but an ASCII letter or digit becomes a blank.
    if (!DigitoOuLetraAscii(Preenchimento))
        Preenchimento = u' ';
    else if (Preenchimento.unicode() >= u'a' && Preenchimento.unicode() <= u'z')
        Preenchimento = QChar(Preenchimento.unicode() - u'a' + u'A');
    // Digits and capitals (the usual case) need no upper-casing, trimming
    // or folding: skip the copies.
    bool simples = true;
    for (QChar c : Texto) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z'))) {
            simples = false;
            break;
        }
    }
    QString dobrado;
    if (!simples) {
        // Character by character: a full case mapping would lengthen the
        // text ("ß" to "SS"); the simple one keeps one character for one.
        dobrado = Texto;
        // Capitals must come first, because SemAcento knows no lower-case letters and would blank
        // them.
        for (QChar& c : dobrado) c = c.toUpper();
        // Trimmed before folding, so a blank that folding creates at an end still counts as a
        // character: "AB?" becomes "AB " with length 3.
        dobrado = gb::Trim(dobrado);
        for (QChar& c : dobrado) {
            const char16_t u = c.unicode();
            // A question mark is printable but is blanked too, since SemAcento has no case for it.
            if (u < 0x20 || u > 0x7E || u == '?')
                c = SemAcento(u);
        }
    }
    // Binds to whichever string applies without copying it.
    const QString& t = simples ? Texto : dobrado;
    // A negative size counts as zero and gives an empty field.
    const qsizetype tamanho = std::max(0, Tamanho);
    const qsizetype len = t.size();
    // Padding and cutting exclude each other. Size 5 with 3 characters gives p = 2 and n = 3; size
    // 3 with 5 characters gives p = 0 and n = 3.
    const qsizetype p = std::max<qsizetype>(0, tamanho - len);
    const qsizetype n = tamanho - p;   // characters taken from the text
    // Written in place: one allocation for the field.
    QString r(tamanho, Qt::Uninitialized);
    // The buffer starts uninitialised, so each branch below has to write all of it; the two ranges
    // add up to n + p = tamanho.
    char16_t* o = reinterpret_cast<char16_t*>(r.data());
    const char16_t* origem = reinterpret_cast<const char16_t*>(t.constData());
    const char16_t preenche = Preenchimento.unicode();
    if (AlinharEsquerda) {
        std::copy(origem, origem + n, o);
        std::fill(o + n, o + tamanho, preenche);
    } else {
        std::fill(o, o + p, preenche);
        // Copies the last n characters, so an overlong number loses its leading digits.
        std::copy(origem + len - n, origem + len, o + p);
    }
    return r;
}

// ---- model ----

void TgbEndereco::Assign(const TgbEndereco& AEndereco) {
    // The Assign methods copy field by field through the setters, so a field added to a class must
    // be added to its Assign as well, or copies silently lack it.
    SetRua(AEndereco.Rua());
    SetNumero(AEndereco.Numero());
    SetComplemento(AEndereco.Complemento());
    SetBairro(AEndereco.Bairro());
    SetCidade(AEndereco.Cidade());
    SetEstado(AEndereco.Estado());
    SetCEP(AEndereco.CEP());
    SetEMail(AEndereco.EMail());
}

// Stores three characters or nothing: "1" becomes "001", while "", "0" and "000" all clear the
// code. That lets the other methods test for "no bank" with isEmpty.
void TgbBanco::SetCodigo(const QString& v) {
    const QString c = AjustarCampo(v, 3, false, u'0');
    if (c == QLatin1String("000"))
        FCodigo.clear();
    else if (c != FCodigo)
        FCodigo = c;
}

// Modulo 11 on base 9 over the three-character code; without a bank there is no digit.
QString TgbBanco::Digito() const {
    if (FCodigo.isEmpty())
        return QString();
    return DigitoModulo11(FCodigo, 9, false);
}

// Asks the rule set for the name on each call, nothing is cached. Raises when the code has no rule
// set, and an empty code is looked up as "000", so callers test Codigo first. The 229-to-237 alias
// does not apply.
QString TgbBanco::Nome() const {
    const QString codigo = AjustarCampo(FCodigo, 3, false, u'0');
    const TgbFabricaRegra fabrica = ProcurarClasseBanco(QStringLiteral("TgbBanco") + codigo);
    if (!fabrica)
        throw vcl::Exception(QStringLiteral("O banco %1 não está disponível").arg(codigo));
    const std::unique_ptr<TgbRegraBanco> regra = fabrica();
    if (!regra->Publica(TgbOperacao::GetNomeBanco))
        throw vcl::Exception(QStringLiteral("O nome do banco %1 não está disponível").arg(codigo));
    return regra->GetNomeBanco();
}

void TgbContaBancaria::Assign(const TgbContaBancaria& AContaBancaria) {
    FBanco.Assign(AContaBancaria.Banco());
    SetCodigoAgencia(AContaBancaria.CodigoAgencia());
    SetDigitoAgencia(AContaBancaria.DigitoAgencia());
    SetPostoAgencia(AContaBancaria.PostoAgencia());
    SetNumeroConta(AContaBancaria.NumeroConta());
    SetDigitoConta(AContaBancaria.DigitoConta());
    SetNomeCliente(AContaBancaria.NomeCliente());
    SetTipoConta(AContaBancaria.TipoConta());
    SetUsoBanco(AContaBancaria.UsoBanco());
    SetTipoContrato(AContaBancaria.TipoContrato());
    SetNumeroContrato(AContaBancaria.NumeroContrato());
    SetDigitoContrato(AContaBancaria.DigitoContrato());
}

void TgbPessoa::Assign(const TgbPessoa& APessoa) {
    SetTipoInscricao(APessoa.TipoInscricao());
    SetNumeroCPFCGC(APessoa.NumeroCPFCGC());
    SetNome(APessoa.Nome());
    SetEnderecoCedente(APessoa.EnderecoCedente());
    SetRazaoSocial(APessoa.RazaoSocial());
    FEndereco.Assign(APessoa.Endereco());
    FContaBancaria.Assign(APessoa.ContaBancaria());
}

// The inherited part is copied by the base class, the fields of this class after it.
void TgbCedente::Assign(const TgbCedente& ACedente) {
    TgbPessoa::Assign(ACedente);
    SetCodigoConvenio(ACedente.CodigoConvenio());
    SetCodigoCedente(ACedente.CodigoCedente());
    SetDigitoCodigoCedente(ACedente.DigitoCodigoCedente());
    SetLinhaDigitavelRecibPagador(ACedente.LinhaDigitavelRecibPagador());
    SetCedente7posicoes(ACedente.Cedente7posicoes());
}

TgbTitulo::TgbTitulo(vcl::TComponent* AOwner) : vcl::TComponent(AOwner) {}

TgbTitulo::~TgbTitulo() = default;

// Copies the data including payee, payer and guarantor, but not the component's owner.
// TgbTituloList::Add relies on it for its own copies.
void TgbTitulo::Assign(const TgbTitulo& ATitulo) {
    if (&ATitulo == this)
        return;
    SetOcorrenciaOriginal(ATitulo.OcorrenciaOriginal());
    SetTipoOcorrencia(ATitulo.TipoOcorrencia());
    SetMotivoRejeicaoComando(ATitulo.MotivoRejeicaoComando());
    FCedente.Assign(ATitulo.Cedente());
    FSacado.Assign(ATitulo.Sacado());
    FSacadoAvalista.Assign(ATitulo.SacadoAvalista());
    SetLocalPagamento(ATitulo.LocalPagamento());
    SetSeuNumero(ATitulo.SeuNumero());
    SetNossoNumero(ATitulo.NossoNumero());
    SetNumeroDocumento(ATitulo.NumeroDocumento());
    SetCarteira(ATitulo.Carteira());
    SetAceiteDocumento(ATitulo.AceiteDocumento());
    SetImprimeComprovanteEntrega(ATitulo.ImprimeComprovanteEntrega());
    SetImprimeFichaRegistro(ATitulo.ImprimeFichaRegistro());
    SetEspecieDocumento(ATitulo.EspecieDocumento());
    SetDataProcessamento(ATitulo.DataProcessamento());
    SetDataDocumento(ATitulo.DataDocumento());
    SetDataVencimento(ATitulo.DataVencimento());
    SetDataOcorrencia(ATitulo.DataOcorrencia());
    SetDataCredito(ATitulo.DataCredito());
    SetDataAbatimento(ATitulo.DataAbatimento());
    SetDataDesconto(ATitulo.DataDesconto());
    SetDataMoraJuros(ATitulo.DataMoraJuros());
    SetDataProtesto(ATitulo.DataProtesto());
    SetDataBaixa(ATitulo.DataBaixa());
    SetValorDocumento(ATitulo.ValorDocumento());
    SetValorDespesaCobranca(ATitulo.ValorDespesaCobranca());
    SetValorAbatimento(ATitulo.ValorAbatimento());
    SetValorDesconto(ATitulo.ValorDesconto());
    SetValorMoraJuros(ATitulo.ValorMoraJuros());
    SetValorIOF(ATitulo.ValorIOF());
    SetValorOutrasDespesas(ATitulo.ValorOutrasDespesas());
    SetValorOutrosCreditos(ATitulo.ValorOutrosCreditos());
    SetInstrucoes(ATitulo.Instrucoes());
    SetEmissaoBoleto(ATitulo.EmissaoBoleto());
    SetDescontoAbatimento(ATitulo.DescontoAbatimento());
    SetValorCobrado(ATitulo.ValorCobrado());
    SetParcela(ATitulo.Parcela());
    SetTipoIdentificadorBoleto(ATitulo.TipoIdentificadorBoleto());
    SetCobrancaRegistrada(ATitulo.CobrancaRegistrada());
    SetGeraObsevacaoPadraoVariaveis(ATitulo.GeraObsevacaoPadraoVariaveis());
}

// Raises when the bank or the operation is missing, unlike FormatarBoleto, because there is no
// fallback for a digit. The message carries the code after the alias, so a title of bank 229 is
// reported as 237.
QString TgbTitulo::CalcularDigitoNossoNumero() const {
    const TgbClasseBanco classe = ClasseDoBanco(FCedente.ContaBancaria().Banco().Codigo());
    if (!classe.Fabrica)
        throw vcl::Exception(
            QStringLiteral("Os boletos para o banco %1 não estão disponíveis").arg(classe.Codigo));
    const std::unique_ptr<TgbRegraBanco> regra = classe.Fabrica();
    if (!regra->Publica(TgbOperacao::CalcularDigitoNossoNumero))
        throw vcl::Exception(
            QStringLiteral("O cálculo do dígito do nosso número para o banco %1 não está disponível")
                .arg(classe.Codigo));
    return regra->CalcularDigitoNossoNumero(*this);
}

void TgbTitulo::FormatarBoleto(QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                               QString& ACarteira, QString& AEspecieDocumento,
                               QString& AUsoBanco) const {
    // Without a rule set, or one without the operation, the slip keeps the
    // texts it built.
    const TgbClasseBanco classe = ClasseDoBanco(FCedente.ContaBancaria().Banco().Codigo());
    // The texts are passed by reference and already filled by the caller, so returning early
    // leaves them as they were.
    if (!classe.Fabrica)
        return;
    const std::unique_ptr<TgbRegraBanco> regra = classe.Fabrica();
    if (regra->Publica(TgbOperacao::FormatarBoleto))
        regra->FormatarBoleto(*this, AAgenciaCodigoCedente, ANossoNumero, ACarteira, AEspecieDocumento,
                              AUsoBanco);
}

// A plain sum of three numbers given as text, with no modulo step: "10", "20" and "5" give "35".
// The arithmetic is floating point.
QString TgbTitulo::ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3) {
    return vcl::FloatToStr(vcl::StrToFloat(Valor1) + vcl::StrToFloat(Valor2) + vcl::StrToFloat(Valor3));
}

// ---- list ----

TgbTituloList::~TgbTituloList() { Clear(); }

// The vector is emptied before the first delete, so code run by a title's destructor sees an empty
// list and no pointers to freed titles.
void TgbTituloList::Clear() {
    std::vector<TgbTitulo*> items;
    items.swap(FItems);
    for (TgbTitulo* t : items)
        delete t;
}

// Stores a copy, so the caller keeps its own title and later changes to it do not reach the list.
// The copy has no component owner, as the list deletes it. Returns the new index.
int TgbTituloList::Add(const TgbTitulo& ATitulo) {
    auto copia = std::make_unique<TgbTitulo>(nullptr);
    copia->Assign(ATitulo);
    FItems.push_back(copia.release());
    return Count() - 1;
}

namespace {
[[noreturn]] void IndiceInvalido(int Index) {
    throw vcl::EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}
} // namespace

// Stores the pointer itself, unlike Add, and the list will delete it. Index may equal Count(),
// which appends. On a bad index the exception comes before the transfer, so the caller still owns
// the title.
void TgbTituloList::Insert(int Index, TgbTitulo* ATitulo) {
    if (Index < 0 || Index > Count())
        IndiceInvalido(Index);
    FItems.insert(FItems.begin() + Index, ATitulo);
}

// Takes over the new title and frees the replaced one. Index must name an existing entry.
void TgbTituloList::SetItem(int Index, TgbTitulo* ATitulo) {
    if (Index < 0 || Index >= Count())
        IndiceInvalido(Index);
    TgbTitulo* antigo = FItems[static_cast<size_t>(Index)];
    FItems[static_cast<size_t>(Index)] = ATitulo;
    // Putting the same pointer back must not free it, as the list still holds it.
    if (antigo != ATitulo)
        delete antigo;
}

// The list stays the owner; the pointer is good until that title is removed, replaced or cleared.
TgbTitulo* TgbTituloList::GetItem(int Index) const {
    if (Index < 0 || Index >= Count())
        IndiceInvalido(Index);
    return FItems[static_cast<size_t>(Index)];
}

// Frees the title and returns the index it had; later titles move down by one. A title that is not
// in the list gives -1 and is not deleted.
int TgbTituloList::Remove(TgbTitulo* ATitulo) {
    const int i = IndexOf(ATitulo);
    if (i >= 0) {
        FItems.erase(FItems.begin() + i);
        delete ATitulo;
    }
    return i;
}

// Compares addresses, so an equal copy of a title is not found.
int TgbTituloList::IndexOf(const TgbTitulo* ATitulo) const {
    const auto it = std::find(FItems.begin(), FItems.end(), ATitulo);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

// AExact asks for the class itself, otherwise descendants match too. A negative start counts as 0
// and one past the end gives -1; passing the last result plus 1 continues the search.
int TgbTituloList::FindInstanceOf(std::string_view AClass, bool AExact, int AStartAt) const {
    for (int i = std::max(0, AStartAt); i < Count(); ++i) {
        const TgbTitulo* t = FItems[static_cast<size_t>(i)];
        if (AExact ? t->ClassNameIs(AClass) : t->InheritsFrom(AClass))
            return i;
    }
    return -1;
}

// ---- registry ----

namespace {

using TabelaClasses = std::vector<std::pair<QString, TgbFabricaRegra>>;

// The table without the loading step. AdicionarClasseBanco has to use this one, since it runs
// while the built-in sets are being loaded.
TabelaClasses& TabelaCrua() {
    static TabelaClasses tabela;
    return tabela;
}

// The table with the built-in rule sets, filled once on first use.
TabelaClasses& TabelaBancos() {
    static std::once_flag carregado;
    std::call_once(carregado, [] { RegistrarBancos(); });
    return TabelaCrua();
}

} // namespace

// Names are compared without regard to case, and a repeated name is ignored without notice.
void AdicionarClasseBanco(const QString& NomeClasse, TgbFabricaRegra Fabrica) {
    TabelaClasses& classes = TabelaCrua();
    // A name already registered keeps its class: nothing is ever replaced.
    for (const auto& entrada : classes)
        if (entrada.first.compare(NomeClasse, Qt::CaseInsensitive) == 0)
            return;
    classes.emplace_back(NomeClasse, std::move(Fabrica));
}

// Loads the built-in sets first, so an outside class cannot take the name of a built-in one and is
// listed after them.
void RegistrarClasseBanco(const QString& NomeClasse, TgbFabricaRegra Fabrica) {
    TabelaBancos();
    AdicionarClasseBanco(NomeClasse, std::move(Fabrica));
}

// Returns a copy of the factory, which stays usable when the table grows. No match gives an empty
// function, which callers must test before calling.
TgbFabricaRegra ProcurarClasseBanco(const QString& NomeClasse) {
    for (const auto& [nome, fabrica] : TabelaBancos())
        if (nome.compare(NomeClasse, Qt::CaseInsensitive) == 0)
            return fabrica;
    return {};
}

QStringList ClassesRegistradas() {
    QStringList nomes;
    for (const auto& entrada : TabelaBancos())
        nomes << entrada.first;
    return nomes;
}

// Pads before comparing and maps before looking up, so the returned code is the one that was
// searched: "1" gives "001" and "229" gives "237".
TgbClasseBanco ClasseDoBanco(const QString& CodigoBanco) {
    TgbClasseBanco classe;
    classe.Codigo = AjustarCampo(CodigoBanco, 3, false, u'0');
    if (classe.Codigo == QLatin1String("229"))
        classe.Codigo = QStringLiteral("237");
    classe.Fabrica = ProcurarClasseBanco(QStringLiteral("TgbBanco") + classe.Codigo);
    return classe;
}

// The defaults add no lines and report False, for which TgbCobranca::GerarRemessa writes no file.
bool TgbRegraBanco::GerarRemessa(TgbCobranca&, QStringList&) const { return false; }
bool TgbRegraBanco::LerRetorno(TgbCobranca&, QStringList&) const { return false; }

// Both values go in with one arg call, so a "%1" within the name would not be replaced in turn.
[[noreturn]] void RemessaIndisponivel(const QString& Codigo, const QString& Nome) {
    throw vcl::Exception(
        QStringLiteral("Geração de arquivo remessa não está disponível para o banco %1 - %2").arg(Codigo, Nome));
}

// TextoRemessa only switches the wording from return file to remittance file; both paths raise.
[[noreturn]] void RetornoIndisponivel(const QString& Codigo, const QString& Nome, bool TextoRemessa) {
    if (TextoRemessa)
        throw vcl::Exception(
            QStringLiteral("Processamento de arquivo remessa não está disponível para o banco %1 - %2")
                .arg(Codigo, Nome));
    throw vcl::Exception(
        QStringLiteral("Processamento de arquivo retorno não está disponível para o banco %1 - %2")
            .arg(Codigo, Nome));
}

} // namespace kaldo
