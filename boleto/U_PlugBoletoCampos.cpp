/*
 * Builds two column-to-member tables, then turns the current row of a dataset into one JSON object
 * by walking such a table entry by entry. CriaMapasCamposPlugBoleto has to run before either
 * global is dereferenced, and LiberaMapasCamposPlugBoleto sets both back to null, so the lists can
 * be built again afterwards. LinhaParaJSON takes its table as a parameter and doesn't touch the
 * globals. It reads whatever row the dataset stands on and never moves it, so stepping through
 * rows is left to the caller.
 */
#include "boleto/U_PlugBoletoCampos.h"

#include "platform/db/DB.h"
#include "platform/sys/Formats.h"

#include <nlohmann/json.hpp>

namespace kaldo {

using namespace vcl;

TMapaCampos* MapaCamposRegistro = nullptr;
TMapaCampos* MapaCamposImpressao = nullptr;

void CriaMapasCamposPlugBoleto() {
    // Testing one list is enough, because both globals are assigned together at the end.
    if (MapaCamposRegistro) return;
    auto r = std::make_unique<TMapaCampos>();
    struct E {
        const char* coluna;
        const char* membro;
        TJSONTipoCampo tipo;
    };
    // An empty column name marks a member that no column feeds: it is still written, with the
    // default of its type, so TituloCodDesconto goes out as "". A name the dataset lacks ends the
    // same way, so a misspelt column raises no error here.
    static const E registro[] = {
        {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
        {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
        {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
        {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
        {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
        {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
        {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
        {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
        {"BAIRRO", "SacadoEnderecoBairro", tpString},
        {"CEP", "SacadoEnderecoCep", tpString},
        {"CIDADE", "SacadoEnderecoCidade", tpString},
        {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
        {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
        {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
        {"UF", "SacadoEnderecoUf", tpString},
        {"NOME_CLIENTE", "SacadoNome", tpString},
        {"SacadoTelefone", "SacadoTelefone", tpString},
        {"SacadoCelular", "SacadoCelular", tpString},
        {"DATA_EMISSAO", "TituloDataEmissao", tpString},
        {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
        {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
        {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
        {"VALOR", "TituloValor", tpMoney},
        {"ACEITE_COBRANCA", "TituloAceite", tpString},
        {"TituloDocEspecie", "TituloDocEspecie", tpString},
        {"", "TituloCodDesconto", tpString},
        {"DATA_DESCONTO", "TituloDataDesconto", tpString},
        {"DESCONTO", "TituloValorDescontoTaxa", tpString},
        {"", "TituloCodDesconto2", tpString},
        {"", "TituloDataDesconto2", tpString},
        {"", "TituloValorDescontoTaxa2", tpString},
        {"", "TituloCodigoJuros", tpString},
        {"", "TituloDataJuros", tpString},
        {"", "TituloValorJuros", tpString},
        {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
        {"TituloDataMulta", "TituloDataMulta", tpString},
        {"MULTA", "TituloValorMultaTaxa", tpString},
        {"TituloCodProtesto", "TituloCodProtesto", tpString},
        {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
        {"", "TituloCodBaixaDevolucao", tpString},
        {"", "TituloPrazoBaixa", tpString},
        {"", "TituloSacadorAvalista", tpString},
        {"", "TituloSacadorAvalistaEndereco", tpString},
        {"", "TituloSacadorAvalistaCidade", tpString},
        {"", "TituloSacadorAvalistaCEP", tpString},
        {"", "TituloSacadorAvalistaUF", tpString},
        {"", "TituloInscricaoSacadorAvalista", tpString},
        {"", "TituloEmissaoBoleto", tpString},
        {"", "TituloCategoria", tpString},
        {"", "TituloPostagemBoleto", tpString},
        {"", "TituloCodEmissaoBloqueto", tpString},
        {"", "TituloOutrosAcrescimos", tpString},
        {"", "TituloInformacoesAdicionais", tpString},
        {"", "TituloInstrucoes", tpString},
        {"", "TituloParcela", tpString},
        {"", "TituloVariacaoCarteira", tpString},
        {"", "TituloCodigoReferencia", tpString},
        {"", "TituloTipoCobranca", tpString},
    };
    // The list accepts repeated column names, which the many empty ones depend on.
    for (const E& e : registro) r->Add(QString::fromLatin1(e.coluna), QString::fromLatin1(e.membro), e.tipo);
    auto i = std::make_unique<TMapaCampos>();
    i->Add(QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO"), QStringLiteral("TipoImpressao"), tpInteger);
    // The globals take ownership only once both lists are complete. An exception while filling
    // them frees the partial lists and leaves both globals null, so a later call can start over.
    MapaCamposRegistro = r.release();
    MapaCamposImpressao = i.release();
}

void LiberaMapasCamposPlugBoleto() {
    for (TMapaCampos** m : {&MapaCamposRegistro, &MapaCamposImpressao}) {
        // The global is cleared before its list is deleted, so it never points at freed memory.
        // Deleting null does nothing, which makes a second call harmless.
        TMapaCampos* l = *m;
        *m = nullptr;
        delete l;
    }
}

namespace {

bool CampoReal(TFieldType t) { return t == ftFloat || t == ftCurrency || t == ftBCD || t == ftFMTBcd; }
bool CampoInteiro(TFieldType t) {
    return t == ftSmallint || t == ftInteger || t == ftWord || t == ftLargeint || t == ftAutoInc;
}
// The JSON library keeps its text as UTF-8, which is what toStdString yields.
std::string Utf8(const QString& s) { return s.toStdString(); }

} // namespace

TJson LinhaParaJSON(TDataSet* dataSet, const TMapaCampos& mapa) {
    TJson o = TJson::object();
    for (int n = 0; n < mapa.Count(); ++n) {
        const TDeDadosParaJSON& e = mapa.Objects(n);
        const std::string membro = Utf8(e.NomeColunaAPI());
        TField* f = e.NomeColunaDataSet().isEmpty() ? nullptr : dataSet->FindField(e.NomeColunaDataSet());
        // Numeric, integer and money members share the default branch and get the number 0, while
        // dates get an explicit null.
        if (!f) {
            switch (e.TipoDoCampoJSON()) {
            case tpString: o[membro] = ""; break;
            case tpBoolean: o[membro] = false; break;
            case tpDate:
            case tpDateTime: o[membro] = nullptr; break;
            default: o[membro] = 0; break;
            }
            continue;
        }
        switch (e.TipoDoCampoJSON()) {
        case tpString: {
            QString t = f->AsString();
            // Only the capital A with an acute accent is replaced, so "ÁGUA" becomes "AGUA"; other
            // accented letters go through unchanged.
            t.replace(QChar(0x00C1), QLatin1Char('A'));
            o[membro] = Utf8(t);
            break;
        }
        // A real column is written as text and an integer one as a number. A column of another
        // type assigns nothing, so the member is absent from the object.
        case tpNumeric:
            if (CampoReal(f->DataType())) o[membro] = Utf8(f->AsString());
            else if (CampoInteiro(f->DataType())) o[membro] = f->AsInteger();
            break;
        case tpInteger: o[membro] = f->AsInteger(); break;
        case tpBoolean: o[membro] = f->AsBoolean(); break;
        case tpDate:
        case tpDateTime:
            // The blank test comes before AsDateTime, so an empty date becomes null instead of a
            // formatted zero date. In the masks "nn" means minutes, since "mm" is the month, and
            // the quotes keep the T literal.
            if (f->AsString().trimmed().isEmpty()) o[membro] = nullptr;
            else
                o[membro] = Utf8(FormatDateTime(
                    e.TipoDoCampoJSON() == tpDate ? QStringLiteral("dd-mm-yyyy") : QStringLiteral("dd-mm-yyyy'T'hh:nn:ss.zzz"),
                    f->AsDateTime()));
            break;
        case tpMoney:
            // The amount is sent as text with grouped thousands and two decimals, so 1234.5 ends
            // in "50". As with tpNumeric, an unsuited column type leaves the member out.
            if (CampoReal(f->DataType())) o[membro] = Utf8(FormatFloat(QStringLiteral("#,##0.00"), f->AsFloat()));
            break;
        }
    }
    return o;
}

} // namespace kaldo
